#pragma once

#include "engine/math/Math.h"

#include <span>
#include <vector>

namespace bw {

/// The convex wrapping of some points, thinned to a few dozen corners. Flat points are given a little thickness.
struct ConvexHull {
    struct Plane {
        Vec3 normal; ///< Outwards.
        float offset = 0;
    };

    /// Throws `GameError` without points.
    explicit ConvexHull(std::span<const Vec3> points);

    /// The middle of the points' bounding box. Corners and planes are measured from here.
    Vec3 center;
    Vec3 halfSize;
    std::vector<Vec3> corners;
    std::vector<Plane> planes;
    /// The hull fills its bounding box.
    bool isBox = false;
};

/// The one of `points`, of which there must be some, that lies farthest along `direction`.
Vec3 Farthest(std::span<const Vec3> points, Vec3 direction);

} // namespace bw
