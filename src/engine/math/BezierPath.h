#pragma once

#include "engine/math/Math.h"

#include <span>
#include <vector>

namespace bw {

/// What a traveller does past the end of a path.
enum class EndOfPath { Loop, Reverse, Stop };

/// A smooth path through waypoints, travelled by distance. With fewer than two waypoints it is a point of length 0.
/// `PathComponent` places one in the scene.
class BezierPath {
public:
    BezierPath() = default;
    BezierPath(std::span<const Vec3> waypoints, bool isClosed);

    float Length() const { return _distances.back(); }
    /// Points along the path, about evenly spaced. A closed path ends with its first point again.
    const std::vector<Vec3>& Vertices() const { return _vertices; }

    Vec3 PointAtDistance(float distance, EndOfPath rule = EndOfPath::Loop) const;
    /// Faces the way of travel, which is backwards on the return leg of `EndOfPath::Reverse`, without rolling.
    Quat RotationAtDistance(float distance, EndOfPath rule = EndOfPath::Loop) const;
    /// The distance along the path at which it comes closest to `point`.
    float ClosestDistance(Vec3 point) const;
    Vec3 ClosestPoint(Vec3 point) const { return PointAtDistance(ClosestDistance(point), EndOfPath::Stop); }

private:
    void AddCurve(Vec3 from, Vec3 fromHandle, Vec3 to, Vec3 toHandle);
    Vec3 Sample(const std::vector<Vec3>& values, float distance, EndOfPath rule) const;

    std::vector<Vec3> _vertices{Vec3()};
    std::vector<Vec3> _directions{Axis::Forward};
    std::vector<float> _distances{0.0F};
};

} // namespace bw
