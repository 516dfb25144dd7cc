/*
 * Packs a mesh's vertices into a compact layout, uploads them with the indices and draws instances
 * of the result. Per-vertex attributes are set once in the constructor, while the per-instance
 * ones are pointed anew by each Draw. A small mesh also keeps its packed data in memory for
 * merging.
 */
#include "engine/render/gl/GpuMesh.h"

namespace bw {
namespace {

constexpr std::size_t MostMergedVertices = 5000;

std::vector<PackedVertex> Pack(const std::vector<Vertex>& vertices) {
    std::vector<PackedVertex> packed;
    packed.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
        // Colour, gloss and glow become bytes, which the shader receives as shares of 255. The
        // emission stays at its default, and PointAttributes feeds it to no location.
        packed.push_back({vertex.position, vertex.normal, Pixel::From(vertex.color),
                          Pixel::From({vertex.gloss, vertex.glow, 0, 0}), vertex.uv, Pixel{}});
    }
    return packed;
}

} // namespace

void PackedVertex::PointAttributes() {
    constexpr std::size_t Stride = sizeof(PackedVertex);
    PointAttribute(PositionAttribute, 3, GL_FLOAT, Stride, offsetof(PackedVertex, position));
    PointAttribute(NormalAttribute, 3, GL_FLOAT, Stride, offsetof(PackedVertex, normal));
    PointAttribute(ColorAttribute, 4, GL_UNSIGNED_BYTE, Stride, offsetof(PackedVertex, color));
    PointAttribute(FinishAttribute, 4, GL_UNSIGNED_BYTE, Stride, offsetof(PackedVertex, finish));
    PointAttribute(UvAttribute, 2, GL_FLOAT, Stride, offsetof(PackedVertex, uv));
}

GpuMesh::GpuMesh(const Mesh& mesh, std::uint32_t serial) : id(serial), indexCount(mesh.indices.size()) {
    const Bounds bounds = mesh.LocalBounds();
    center = bounds.Center();
    extents = bounds.Size() * 0.5F;

    // Must come before the buffers are filled: the vertex array records the index buffer and the
    // attribute setup that follow.
    glBindVertexArray(_array);
    std::vector<PackedVertex> packed = Pack(mesh.vertices);
    FillBuffer(GL_ARRAY_BUFFER, _vertexBuffer, packed);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, mesh.indices);
    if (packed.size() <= MostMergedVertices) {
        // Moving empties `packed`, so this has to wait until after the upload and the size check.
        // A larger mesh leaves both vectors empty.
        vertices = std::move(packed);
        indices = mesh.indices;
    }
    // Relies on the vertex buffer still being bound as the array buffer; filling the index buffer
    // does not change that.
    PackedVertex::PointAttributes();
    for (GLuint attribute = RowAttribute; attribute <= EmissionAttribute; ++attribute) {
        glVertexAttribDivisor(attribute, 1);
    }
}

void GpuMesh::Draw(GLuint instances, std::size_t first, std::size_t count) const {
    // OpenGL ES 3.0 has no base instance, so the attributes are pointed at the first one instead.
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint attribute = RowAttribute; attribute <= EmissionAttribute; ++attribute) {
        // For the tint of instance 3 the offset is 3 * 80 + 3 * 16 = 288, as three rows of 16
        // bytes precede the tint. Locations and MeshInstance's members must therefore keep the
        // same order.
        PointAttribute(attribute, 4, GL_FLOAT, sizeof(MeshInstance),
                       first * sizeof(MeshInstance) + (attribute - RowAttribute) * sizeof(Vec4));
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
}

} // namespace bw
