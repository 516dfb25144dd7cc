#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace bw {

class DataNode;
class SpawnerMap;

enum class SpawnerCraft { Airship, Gunship };

/// What the maps of the hold-to-fire missions on foot say of the craft that brings their enemies.
///
///     [spawner]
///     at = [0, 2, 90]             # the lower end of an airship's ropes; a gunship hovers as far above
///     craft = "gunship"           # or "airship", the default
///     escape = [90, 40, 160]      # where it flies off to
///     pause = [1.0, 1.6]          # seconds between two enemies, at least and at most
///     points = [[-9, 0, 88], [9, 0, 88]]
struct SpawnerPlan {
    Vec3 at;
    Vec3 escape;
    Vec2 pause;
    std::vector<Vec3> points;
    SpawnerCraft craft = SpawnerCraft::Airship;
};

/// Throws DataError.
SpawnerPlan ReadSpawner(const DataNode& file);
/// Adds the craft, the points, which face the soldier, and his post, and wires the map to them.
void AddSpawner(SpawnerMap& map, const SpawnerPlan& plan);

} // namespace bw
