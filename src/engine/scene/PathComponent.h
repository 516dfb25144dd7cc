#pragma once

#include "engine/math/BezierPath.h"
#include "engine/scene/Component.h"

namespace bw {

/// A `BezierPath` in the scene, moving with its object. Points and rotations are in world space; distances are in
/// the object's own units.
///
///     transform.SetPosition(path->PointAtDistance(travelled));
class PathComponent : public Component {
public:
    explicit PathComponent(BezierPath localPath = {}) : _path(std::move(localPath)) {}

    Event<> OnPathChanged;

    const BezierPath& LocalPath() const { return _path; }
    /// Replaces the path with one through where the waypoints are now, and raises `OnPathChanged`.
    void SetWaypoints(std::span<const Ref<Transform>> waypoints, bool isClosed);

    Vec3 PointAtDistance(float distance, EndOfPath rule = EndOfPath::Loop) const {
        return transform.TransformPoint(_path.PointAtDistance(distance, rule));
    }
    Quat RotationAtDistance(float distance, EndOfPath rule = EndOfPath::Loop) const {
        return transform.Rotation() * _path.RotationAtDistance(distance, rule);
    }
    float ClosestDistance(Vec3 point) const { return _path.ClosestDistance(transform.InverseTransformPoint(point)); }
    Vec3 ClosestPoint(Vec3 point) const { return PointAtDistance(ClosestDistance(point), EndOfPath::Stop); }

private:
    BezierPath _path;
};

} // namespace bw
