#pragma once

#include "content/soldier_modes/sky_hunter/Tower.h"
#include "content/soldier_modes/sky_hunter/TowerEnemies.h"

namespace bw {

class DataNode;
class ModMap;

/// A sky hunter map's own part of its file; MapPlace.h has the rest. The helicopter comes from the origin, and it and
/// the camera need 70 units clear all round the tower. Places on a floor are (x, z), within 11 of its middle.
///
///     [tower]
///     at = [0, 21, 110]           # the middle of its first floor; what that stands on is scenery
///     wall = "cream"
///     trim = "copper"
///     glass = "glass"
///     damage = 6                  # of each enemy bullet that hits
///     hit_chance = 0.6
///
///     [[floor]]                   # from the bottom up; all keys are optional
///     roof = false                # only the last may be open, and it gets a roof of its own if it is not
///     carpet = "teal"
///     partitions = [{ at = [0, 2], size = [14, 1] }]
///     desks = [[-7, -6]]
///     plants = [[9, 9]]
///     barrels = [[6, -7]]
///     enemies = [{ at = [3, -5], peek = [6, -9] }, { kind = "Boss", at = [0, 0], health = 600 }]   # or MilitaryBoss
struct SkyHunterLayout {
    struct Floor {
        StoreyPlan storey;
        std::vector<Vec3> barrels;
        std::vector<TowerEnemyPlan> enemies;
    };

    Vec3 at;
    TowerColors colors;
    std::vector<Floor> floors;

    std::size_t EnemyCount() const;
};

/// Throws DataError.
SkyHunterLayout ReadSkyHunterMap(const DataNode& file);
ModMap& BuildSkyHunterMap(SceneObject& root, const SkyHunterLayout& layout);

} // namespace bw
