#pragma once

#include "engine/math/Math.h"

namespace bw {

struct Lens {
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3F;
    float farClip = 1000;
    bool orthographic = false;
    /// Half the height that an orthographic lens sees.
    float orthographicSize = 5;
};

/// A place to look from, through a lens, at a picture of some shape: all the geometry of a camera, as a plain value.
struct View {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Lens lens;
    /// Width over height.
    float aspect = 1;

    Vec3 Right() const { return rotation * Vec3(1, 0, 0); }
    Vec3 Up() const { return rotation * Vec3(0, 1, 0); }
    Vec3 Forward() const { return rotation * Vec3(0, 0, 1); }

    Mat4 ViewProjection() const;
    /// Half the width and height seen at this distance along `Forward`.
    Vec2 HalfSizeAt(float depth) const;
    /// x and y run from 0 to 1 across the picture from its bottom left; z is the distance along `Forward`, negative
    /// behind the view.
    Vec3 WorldToViewport(const Vec3& world) const;
    Vec3 ViewportToWorld(const Vec3& viewport) const;
    /// Starts on the near plane.
    Ray ViewportToRay(const Vec2& viewport) const;
};

} // namespace bw
