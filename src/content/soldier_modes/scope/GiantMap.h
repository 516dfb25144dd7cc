#pragma once

#include "content/soldier_modes/enemies/Giant.h"
#include "engine/math/Math.h"

#include <vector>

/// The giants of a GiantKiller map's file.
///
///     [[giant]]
///     at = [10, 0, 90]
///     yaw = 180                   # the default, which faces the player
///     scale = 6                   # it is 5 times this tall
///     shield = true
///     greaves = true
///     route = [[-20, 0, 100], [0, 0, 110]]    # it strolls through these and back to `at`, round and round
namespace bw {

class DataNode;
class ModMap;

struct GiantPlan {
    Vec3 at;
    float yaw = 180;
    float scale = 6;
    GiantGear gear;
    std::vector<Vec3> route;
};

struct Giants {
    std::vector<GiantPlan> plans;

    std::size_t EnemyCount() const { return plans.size(); }
};

/// Throws DataError.
Giants ReadGiantMap(const DataNode& file);
ModMap& BuildGiantMap(SceneObject& root, const Giants& giants);

} // namespace bw
