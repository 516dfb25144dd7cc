#pragma once

#include "engine/math/Math.h"

#include <optional>

namespace bw {

struct ConvexHull;

/// Where a ray or a moving shape first meets a shape.
struct Impact {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
};

/// A collider's geometry in world space: a core, which is a box or a hull, grown all round by a radius. A sphere's
/// core is a point and a capsule's a line, so one set of tests serves every kind.
struct ConvexShape {
    /// Shapes nearer than this touch.
    static constexpr float Skin = 0.002F;

    Vec3 center;
    Quat rotation;
    Vec3 halfSize; ///< Of the core.
    float radius = 0;
    /// Not owned; null for a box.
    const ConvexHull* hull = nullptr;
    Vec3 hullScale{1};

    /// Half the size of the world-aligned box around it.
    Vec3 Extents() const;
    /// `point` itself when that is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    bool Overlaps(const ConvexShape& other) const;
    /// A ray that starts inside hits nothing.
    std::optional<Impact> Raycast(const Ray& ray, float maxDistance) const;
    /// Slides `mover` along a unit direction; the distance is 0 if the two touch from the start.
    std::optional<Impact> Sweep(ConvexShape mover, Vec3 direction, float maxDistance) const;
};

} // namespace bw
