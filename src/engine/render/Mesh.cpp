/*
 * Measures, merges and deforms triangle meshes in memory. Append changes this mesh in place, while
 * Morphed leaves it alone and returns a new one.
 */
#include "engine/render/Mesh.h"

namespace bw {
namespace {

constexpr float FullWeight = 100;

} // namespace

Bounds Mesh::LocalBounds() const {
    if (vertices.empty()) {
        return {};
    }
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) {
        bounds.Include(vertex.position);
    }
    return bounds;
}

void Mesh::Append(const Mesh& other, const Mat4& matrix, const Color& tint) {
    const glm::mat3 linear(matrix);
    const float volume = glm::determinant(linear);
    // The inverse transpose keeps normals square to their surfaces under uneven scale. A
    // flattening matrix has no inverse, so it is used as it is.
    const glm::mat3 normalMatrix = volume == 0 ? linear : glm::transpose(glm::inverse(linear));
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Normalized(normalMatrix * vertex.normal);
        vertex.color = vertex.color * tint;
        vertices.push_back(vertex);
    }
    // Mirroring turns triangles inside out; taking the corners as 0, 2, 1 turns them back.
    const std::size_t second = volume < 0 ? 2 : 1;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        for (const std::size_t corner : {std::size_t{0}, second, 3 - second}) {
            indices.push_back(base + other.indices[i + corner]);
        }
    }
}

Mesh Mesh::Morphed(std::span<const float> weights) const {
    // The coarse twin and the blend shapes are left behind.
    Mesh morphed{.vertices = vertices, .indices = indices};
    for (std::size_t shape = 0; shape < std::min(weights.size(), blendShapes.size()); ++shape) {
        const std::vector<Vec3>& offsets = blendShapes[shape].offsets;
        for (std::size_t i = 0; i < std::min(offsets.size(), vertices.size()); ++i) {
            // Shapes add up; a weight of 50 moves the vertex by half its offset.
            morphed.vertices[i].position += offsets[i] * (weights[shape] / FullWeight);
        }
    }
    return morphed;
}

} // namespace bw
