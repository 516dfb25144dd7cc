/*
 * Reduces a mesh to its distinct positions and draws instances of it with nothing but positions
 * and matrix rows. The constructor welds the vertices, uploads the result and records the vertex
 * layout; Draw then points the row attributes at the wanted instances.
 */
#include "engine/render/gl/CasterShape.h"

#include "engine/render/gl/GpuMesh.h"

#include <unordered_map>

namespace bw {
namespace {

struct PositionBits {
    std::array<std::uint32_t, 3> bits;

    // Comparing bits instead of floats keeps 0 and -0 apart, and lets equality agree with the
    // hash, which reads the same bits.
    explicit PositionBits(const Vec3& position) { std::memcpy(bits.data(), &position, sizeof(bits)); }
    bool operator==(const PositionBits&) const = default;
};

struct HashBits {
    std::size_t operator()(const PositionBits& key) const {
        constexpr std::uint64_t Mix = 0x9E3779B97F4A7C15ULL;
        std::uint64_t hash = 0;
        for (const std::uint32_t part : key.bits) {
            hash = (hash ^ part) * Mix;
        }
        return static_cast<std::size_t>(hash ^ (hash >> 32U));
    }
};

} // namespace

CasterShape::Welded CasterShape::Weld(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    Welded welded;
    std::vector<std::uint32_t> newIndex(vertices.size());
    std::unordered_map<PositionBits, std::uint32_t, HashBits> seen;
    seen.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // The value offered is the index the position would get if new; for a known position the
        // map keeps the earlier one. Positions A, B, A give new indices 0, 1, 0, so a triangle's
        // 2, 1 becomes 0, 1.
        const auto [place, isNew] =
            seen.try_emplace(PositionBits(vertices[i].position), static_cast<std::uint32_t>(welded.positions.size()));
        if (isNew) {
            welded.positions.push_back(vertices[i].position);
        }
        newIndex[i] = place->second;
    }
    welded.indices.reserve(indices.size());
    for (const std::uint32_t index : indices) {
        // An index beyond the vertices throws here instead of reading past the end.
        welded.indices.push_back(newIndex.at(index));
    }
    return welded;
}

CasterShape::CasterShape(const Mesh& mesh) : _indexCount(mesh.indices.size()) {
    const Welded welded = Weld(mesh.vertices, mesh.indices);
    _vertexCount = welded.positions.size();
    // The vertex array records the element buffer binding, so it has to be bound before the index
    // buffer is filled.
    glBindVertexArray(_array);
    FillBuffer(GL_ARRAY_BUFFER, _vertexBuffer, welded.positions);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, welded.indices);
    PointAttribute(PositionAttribute, 3, GL_FLOAT, sizeof(Vec3), 0);
    // Covers the three row locations and stops before the tint. The divisor advances them once per
    // instance instead of once per vertex.
    for (GLuint attribute = RowAttribute; attribute < TintAttribute; ++attribute) {
        glVertexAttribDivisor(attribute, 1);
    }
}

void CasterShape::Draw(GLuint instances, std::size_t first, std::size_t count) const {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint attribute = RowAttribute; attribute < TintAttribute; ++attribute) {
        // An instance is five Vec4, or 80 bytes, so the second row of instance 2 starts at 2 * 80
        // + 16 = 176.
        PointAttribute(attribute, 4, GL_FLOAT, sizeof(MeshInstance),
                       first * sizeof(MeshInstance) + (attribute - RowAttribute) * sizeof(Vec4));
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(_indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
}

} // namespace bw
