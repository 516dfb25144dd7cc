/*
 * Builds a camera's projection matrix and maps points between the world and the viewport.
 * HalfSizeAt gives the scale to the orthographic matrix, both conversions and the perspective
 * rays, so going into the viewport and back out agree.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace bw {
namespace {

/// Keeps points in the plane of the camera from projecting to infinity.
constexpr float MinDepth = 1e-4F;

} // namespace

Mat4 View::ViewProjection() const {
    const Vec2 half = HalfSizeAt(1);
    const Mat4 projection =
        lens.orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.nearClip, lens.farClip)
                          : glm::perspectiveLH_NO(lens.fieldOfView * Deg2Rad, aspect, lens.nearClip, lens.farClip);
    // The conjugate undoes the rotation only while the quaternion has unit length. The translation
    // stands rightmost because the position must come off before turning.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Vec2 View::HalfSizeAt(float depth) const {
    const float height = lens.orthographic ? lens.orthographicSize : depth * std::tan(lens.fieldOfView * Deg2Rad / 2);
    return {height * aspect, height};
}

Vec3 View::WorldToViewport(const Vec3& world) const {
    const Vec3 local = glm::conjugate(rotation) * (world - position);
    // Behind a perspective view the half size is negative, which mirrors x and y. With a 90 degree
    // lens and aspect 1, a point 5 to the right at depth 10 lands at 5 / 10 * 0.5 + 0.5 = 0.75.
    const Vec2 half = HalfSizeAt(std::abs(local.z) < MinDepth ? MinDepth : local.z);
    return {Vec2(local) / half * 0.5F + 0.5F, local.z};
}

Vec3 View::ViewportToWorld(const Vec3& viewport) const {
    return position + rotation * Vec3((Vec2(viewport) * 2.0F - 1.0F) * HalfSizeAt(viewport.z), viewport.z);
}

Ray View::ViewportToRay(const Vec2& viewport) const {
    const Vec2 slope = lens.orthographic ? Vec2(0) : (viewport * 2.0F - 1.0F) * HalfSizeAt(1);
    return {ViewportToWorld({viewport, lens.nearClip}), rotation * glm::normalize(Vec3(slope, 1))};
}

} // namespace bw
