#pragma once

#include "engine/math/Math.h"

/// Cubic Bezier curves from `p0` to `p3`, for the flights of bullets.
namespace bw::Helpers {

inline Vec3 CalcBezierPos(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

inline Vec3 CalcBezierDeriv(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

} // namespace bw::Helpers
