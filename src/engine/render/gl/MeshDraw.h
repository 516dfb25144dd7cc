#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/Shaders.h"

namespace bw {

class GpuStore;
class MeshRenderer;

/// The GL state that a mesh is drawn with. Meshes can share a draw call only if theirs are equal.
struct Surface {
    MeshShader shader = MeshShader::Plain;
    bool blended = false;
    bool shadows = false;
    /// The faces that are not drawn, or GL_NONE.
    GLenum cull = GL_BACK;
    GLuint texture = 0;
    /// The shader's uSurface.
    Vec4 values{0};

    bool operator==(const Surface&) const = default;
};

/// A mesh, a place and a look, as handed to the renderer.
struct MeshSource {
    const Mesh& mesh;
    const Material& material;
    const Mat4& matrix;
    Color tint;
    Color emission;

    MeshSource(const Mesh& shape, const Material* look, const Mat4& place, const Color& color);
    MeshSource(const MeshRenderer& renderer, const Mat4& place);

    bool IsBlended() const { return material.transparent || tint.a < 1; }
};

/// A MeshSource in the terms of the GPU.
struct MeshDraw {
    const GpuMesh* mesh;
    Surface surface;
    MeshInstance instance;

    MeshDraw(const MeshSource& source, GpuStore& store);
};

inline Vec4 ToVec4(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

} // namespace bw
