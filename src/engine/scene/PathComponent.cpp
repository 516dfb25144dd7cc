/*
 * Builds a path from waypoints converted to local space; an empty waypoint throws before the old
 * path is replaced.
 */
#include "engine/scene/PathComponent.h"

namespace bw {

void PathComponent::SetWaypoints(std::span<const Ref<Transform>> waypoints, bool isClosed) {
    std::vector<Vec3> points;
    for (const Ref<Transform>& waypoint : waypoints) {
        points.push_back(transform.InverseTransformPoint(waypoint->Position()));
    }
    _path = BezierPath(points, isClosed);
    OnPathChanged();
}

} // namespace bw
