#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlObject.h"

#include <span>

namespace bw {

/// A mesh's shape alone, drawn into the shadow map: each distinct position once, however many normals, colours and
/// coordinates meet there, so that the driver transforms a corner once for all the faces that share it. The triangles
/// and their order are the mesh's, so the depth drawn is the same to the bit.
class CasterShape {
public:
    struct Welded {
        std::vector<Vec3> positions;
        std::vector<std::uint32_t> indices;
    };

    /// Positions are the same only if their bits are, so the transform gives each corner what it gave before.
    static Welded Weld(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);

    explicit CasterShape(const Mesh& mesh);

    std::size_t VertexCount() const { return _vertexCount; }
    /// Draws `count` instances, read from `instances` starting at `first`; only their rows are read.
    void Draw(GLuint instances, std::size_t first, std::size_t count) const;

private:
    std::size_t _vertexCount;
    std::size_t _indexCount;
    GlVertexArray _array;
    GlBuffer _vertexBuffer;
    GlBuffer _indexBuffer;
};

} // namespace bw
