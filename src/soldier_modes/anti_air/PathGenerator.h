#pragma once

#include "engine/scene/PathComponent.h"

namespace bw {

/// Lays the `PathComponent` on its object through waypoints.
class PathGenerator final : public Component {
public:
    bool closedLoop = true;

    /// No waypoints change nothing.
    void GeneratePath(std::span<const Ref<Transform>> waypoints) {
        if (!waypoints.empty()) {
            object.Require<PathComponent>().SetWaypoints(waypoints, closedLoop);
        }
    }
};

} // namespace bw
