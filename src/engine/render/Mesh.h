#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/GpuLink.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace bw {

struct Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

struct Vertex {
    Vec3 position{0, 0, 0};
    Vec3 normal{0, 1, 0};
    Color color{1, 1, 1, 1};
    /// 0 is matt, 1 glints like polished metal.
    float gloss = 0;
    /// 0 is lit by the scene, 1 shows its colour whatever the light, as a lamp does.
    float glow = 0;
    Vec2 uv{0, 0};
};

/// How far each vertex moves when the shape is at its full weight of 100.
struct BlendShape {
    std::vector<Vec3> offsets;
};

/// Triangles in memory, shared as a MeshPtr and uploaded when first drawn; do not change one after that (change a
/// copy). A triangle (a, b, c) faces the way cross(b - a, c - a) points: clockwise as seen from the front.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<BlendShape> blendShapes;
    /// Optional: the same thing in far fewer triangles, drawn for its shadow and when it is small on the screen.
    /// Worth having on whatever comes in hundreds. Keep it inside the full mesh, or it shades that. A twin may have a
    /// coarser twin of its own, which stands in for it in turn; the coarsest of them casts the shadow.
    MeshPtr coarse;
    /// The coarse twin is drawn while the mesh's radius on the screen is under this share of half the picture's height.
    float coarseWithin = UsualCoarseShare;
    GpuLink gpu;

    static constexpr float UsualCoarseShare = 0.03F;

    /// The box around the vertices, computed on each call.
    Bounds LocalBounds() const;
    std::size_t TriangleCount() const { return indices.size() / 3; }
    /// The last of the coarse twins, or this mesh if it has none.
    const Mesh& Coarsest() const { return coarse ? coarse->Coarsest() : *this; }
    /// What is drawn for the mesh at this radius, where half the picture's height is `halfHeight` (in any one unit):
    /// the coarsest twin within whose share it is, or the mesh itself.
    const Mesh& StandIn(float radius, float halfHeight) const {
        return coarse && radius < halfHeight * coarseWithin ? coarse->StandIn(radius, halfHeight) : *this;
    }

    /// Adds a copy of `other`, moved by `matrix` (which may mirror) and multiplied by `tint`, without blend shapes.
    void Append(const Mesh& other, const Mat4& matrix, const Color& tint = {1, 1, 1, 1});
    /// A copy with the blend shapes applied at these weights (0 to 100).
    Mesh Morphed(std::span<const float> weights) const;
};

} // namespace bw
