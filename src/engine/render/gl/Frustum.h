#pragma once

#include "engine/math/Math.h"

#include <array>

namespace bw {

/// An axis-aligned box in world space, in the form that plane tests want.
struct CullBox {
    Vec3 center;
    Vec3 extents;

    /// The box around this one moved by `matrix`.
    CullBox Moved(const Mat4& matrix) const {
        return {matrix * Vec4(center, 1), glm::abs(Vec3(matrix[0])) * extents.x +
                                              glm::abs(Vec3(matrix[1])) * extents.y +
                                              glm::abs(Vec3(matrix[2])) * extents.z};
    }
    /// How far the box reaches from its centre along `direction`.
    float Reach(const Vec3& direction) const { return glm::dot(glm::abs(direction), extents); }
};

/// The volume that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection = Mat4(1)) {
        const Mat4 rows = glm::transpose(viewProjection);
        _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    /// May also be true for a box just off a corner.
    bool Touches(const CullBox& box) const { return Touches(box, Vec3(0)); }
    /// Whether the box, swept along `sweep` from where it stands, touches the volume; as loosely as the above.
    bool Touches(const CullBox& box, const Vec3& sweep) const {
        return std::ranges::all_of(_planes, [&](const Vec4& plane) {
            return glm::dot(plane, Vec4(box.center, 1)) + box.Reach(plane) +
                       std::max(glm::dot(Vec3(plane), sweep), 0.0F) >=
                   0;
        });
    }
    /// The same volume, cut off where `depthPlane` (a plane whose dot with a point gives its depth) reaches `depth`.
    Frustum NearerThan(const Vec4& depthPlane, float depth) const {
        Frustum cut = *this;
        cut._planes[FarPlane] = Vec4(0, 0, 0, depth) - depthPlane;
        return cut;
    }

private:
    static constexpr std::size_t FarPlane = 5;
    std::array<Vec4, 6> _planes;
};

} // namespace bw
