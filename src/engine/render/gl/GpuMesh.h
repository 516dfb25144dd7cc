#pragma once

#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/CasterShape.h"
#include "engine/render/gl/GlObject.h"

#include <array>
#include <memory>

namespace bw {

/// The attribute locations of the mesh shaders.
enum MeshAttribute : GLuint {
    PositionAttribute,
    NormalAttribute,
    ColorAttribute,
    FinishAttribute,
    UvAttribute,
    /// Three in a row.
    RowAttribute,
    TintAttribute = RowAttribute + 3,
    EmissionAttribute,
};

struct PackedVertex {
    Vec3 position;
    Vec3 normal;
    Pixel color;
    /// Gloss and glow, in r and g.
    Pixel finish;
    Vec2 uv;
    /// Read only from merged meshes, which have no instance to carry it.
    Pixel emission;

    /// Points the per-vertex attributes at the bound array buffer.
    static void PointAttributes();
};

/// One placement of a mesh.
struct MeshInstance {
    /// The upper three rows of its matrix.
    std::array<Vec4, 3> rows;
    Vec4 tint;
    Vec4 emission;
};

/// A mesh's uploaded copy, with what culling and merging need of it.
class GpuMesh {
public:
    GpuMesh(const Mesh& mesh, std::uint32_t serial);

    /// Tells meshes apart in sort keys.
    const std::uint32_t id;
    const std::size_t indexCount;
    /// These two are kept only of a mesh that is small enough to be merged with others.
    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// The box around the vertices.
    Vec3 center{0};
    Vec3 extents{0};
    /// Made when the mesh first casts a shadow.
    std::unique_ptr<CasterShape> caster;

    /// Draws `count` instances, read from `instances` starting at `first`.
    void Draw(GLuint instances, std::size_t first, std::size_t count) const;

private:
    GlVertexArray _array;
    GlBuffer _vertexBuffer;
    GlBuffer _indexBuffer;
};

} // namespace bw
