#pragma once

#include "content/art/figure/EnemyStyles.h"
#include "engine/math/Math.h"
#include "soldier_modes/framework/mission/WeightedIntegerSelector.h"

namespace bw {

class DataNode;
class ModMap;
class SceneObject;

/// A commando map's own part of its file; MapPlace.h has the rest.
///
///     [tactics]
///     damage = 6                  # of each bullet that hits
///     hit_chance = 0.5
///     reveal = 1.8                # seconds out of cover; the burst begins after the first
///     bursts = [{ shots = 2, weight = 3 }, { shots = 3, weight = 1 }]
///
///     [posts]                     # the place in cover, the step out of it, and where the jump to it begins
///     wall = { at = [-9, 0, 40], step = [5, 0, 0], from = [-28, 0, 46] }
///
///     [[wave]]
///     enemies = [{ post = "wall", hide = 0.6, look = "Heavy" }]   # or Rifleman (the default), Marksman, Officer
struct CommandoLayout {
    struct Enemy {
        EnemyKind kind = EnemyKind::Rifleman;
        Vec3 at;
        Vec3 step;
        Vec3 from;
        float hideSeconds = 0;
    };

    float damage = 0;
    float hitChance = 0;
    float revealSeconds = 0;
    std::vector<WeightedIntegerSelector::WeightedValue> bursts;
    std::vector<std::vector<Enemy>> waves;

    std::size_t EnemyCount() const;
};

/// Throws DataError.
CommandoLayout ReadCommandoMap(const DataNode& file);
ModMap& BuildCommandoMap(SceneObject& root, const CommandoLayout& layout);

} // namespace bw
