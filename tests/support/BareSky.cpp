/*
 * Measures how much empty sky the main camera shows, by casting lines of sight through a grid of
 * screen points. BareSky gathers the meshes being drawn and walks the picture row by row, and
 * Meets tells it whether a line hits one of them, first by the mesh's bounds and then by its
 * triangles. The longest unbroken run of bare rows is the answer.
 */
#include "support/BareSky.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace bw {
namespace {

/// Whether the line meets a triangle of the mesh, in the mesh's own space.
bool Meets(const MeshRenderer& renderer, const Ray& line) {
    const Mat4 toLocal = glm::inverse(renderer.transform.Matrix());
    // The 1 lets the matrix move the origin, and the 0 keeps it from moving the direction, which
    // is then turned and scaled only.
    const Vec3 from = toLocal * Vec4(line.origin, 1);
    const Vec3 along = toLocal * Vec4(line.direction, 0);
    const Bounds bounds = renderer.LocalBounds();
    // The stretch of the line inside the bounds, narrowed axis by axis. Starting at 0 leaves out
    // what lies behind the eye. A line parallel to two faces and outside them gets two infinities
    // of the same sign, which empty the stretch.
    float nearest = 0;
    float farthest = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float a = (bounds.min[axis] - from[axis]) / along[axis];
        const float b = (bounds.max[axis] - from[axis]) / along[axis];
        nearest = std::max(nearest, std::min(a, b));
        farthest = std::min(farthest, std::max(a, b));
    }
    if (nearest > farthest) {
        return false;
    }
    const Mesh& mesh = *renderer.mesh;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position;
        const Vec3 ab = mesh.vertices[mesh.indices[i + 1]].position - a;
        const Vec3 ac = mesh.vertices[mesh.indices[i + 2]].position - a;
        const Vec3 p = glm::cross(along, ac);
        const float det = glm::dot(ab, p);
        // The line runs along the triangle's plane, or the triangle has no area; dividing by this
        // would give nonsense. The sign does not matter, so triangles count from both sides.
        if (std::abs(det) < 1e-9F) {
            continue;
        }
        // Dividing here already makes u and v shares of the two edges. The point is inside when
        // neither is negative and they add up to at most 1, and in front when the last product is
        // positive.
        const Vec3 t = (from - a) / det;
        const float u = glm::dot(t, p);
        const Vec3 q = glm::cross(t, ab);
        const float v = glm::dot(along, q);
        if (u >= 0 && v >= 0 && u + v <= 1 && glm::dot(ac, q) > 0) {
            return true;
        }
    }
    return false;
}

} // namespace

float BareSky() {
    std::vector<const MeshRenderer*> drawn;
    for (const MeshRenderer* renderer : FindAll<MeshRenderer>()) {
        if (renderer->IsActiveAndEnabled() && renderer->mesh) {
            drawn.push_back(renderer);
        }
    }
    constexpr int Rows = 100;
    int run = 0;
    int tallest = 0;
    for (int row = 0; row < Rows; ++row) {
        bool isBare = true;
        for (float across = 0.05F; isBare && across < 1; across += 0.1F) {
            const Vec2 point = Vec2(across, (static_cast<float>(row) + 0.5F) / Rows) * Screen::Size();
            const Ray line = Camera::Main()->ScreenPointToRay(point);
            // The test for the horizon comes first and spares a sinking line the search through
            // all meshes.
            isBare = line.direction.y > 0 &&
                     std::ranges::none_of(drawn, [&](const MeshRenderer* mesh) { return Meets(*mesh, line); });
        }
        // A covered row ends the band. With 30 bare rows, one covered and 12 more bare, the result
        // is 0.3, not 0.42.
        run = isBare ? run + 1 : 0;
        tallest = std::max(tallest, run);
    }
    return static_cast<float>(tallest) / Rows;
}

} // namespace bw
