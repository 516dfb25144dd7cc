/*
 * Translates a mesh, its material and its place into the GPU mesh, GL state and instance data that
 * a batch takes. A MeshSource gathers the inputs by reference, and MeshDraw resolves them through
 * the store, which may upload or paint, so this belongs before drawing begins.
 */
#include "engine/render/gl/MeshDraw.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GpuStore.h"

namespace bw {
namespace {

// Sources keep a reference to their material, so the fallback must outlive them.
const Material DefaultMaterial;

/// The bright line at the top of the built part, as a share of the height.
constexpr float FillLineShare = 0.015F;
constexpr float MinFillLine = 1e-4F;

MeshShader ShaderFor(const Material& material) {
    switch (material.shading) {
    case Shading::Water:
        return MeshShader::Water;
    case Shading::Fill:
        // A finished fill looks plain, and as Plain it can be merged with others by the batch.
        return material.fill < 1 ? MeshShader::Fill : MeshShader::Plain;
    default:
        return material.texture ? MeshShader::Textured : MeshShader::Plain;
    }
}

Surface SurfaceFor(const MeshSource& source, GpuStore& store) {
    const Material& material = source.material;
    Surface surface{.shader = ShaderFor(material), .blended = source.IsBlended()};
    // These values count when surfaces are compared, so meshes that differ in fog can't share a
    // call.
    surface.values = {material.shading == Shading::Unlit, material.fog, 0, 0};
    if (material.doubleSided) {
        surface.cull = GL_NONE;
    } else if (glm::determinant(glm::mat3(source.matrix)) < 0) {
        // A mirroring matrix, such as a scale of -1 on one axis, reverses the winding, so the
        // other side is culled.
        surface.cull = GL_FRONT;
    }

    if (surface.shader == MeshShader::Textured) {
        surface.texture = store.Get(*material.texture);
    }
    if (surface.shader == MeshShader::Fill) {
        // With bounds 0 to 4 and a fill of 0.25, the fill ends at 1 and the line is 0.06 thick.
        surface.values.z = Lerp(material.fillBounds.x, material.fillBounds.y, material.fill);
        surface.values.w = std::max((material.fillBounds.y - material.fillBounds.x) * FillLineShare, MinFillLine);
    }
    return surface;
}

} // namespace

MeshSource::MeshSource(const Mesh& shape, const Material* look, const Mat4& place, const Color& color)
    : mesh(shape), material(look ? *look : DefaultMaterial), matrix(place), tint(color * material.color),
      emission(material.emission) {}

MeshSource::MeshSource(const MeshRenderer& renderer, const Mat4& place)
    : MeshSource(*renderer.PosedMesh(), renderer.material.get(), place, renderer.color) {
    if (renderer.flash.a > 0) {
        emission = renderer.flash;
    }
}

MeshDraw::MeshDraw(const MeshSource& source, GpuStore& store)
    : mesh(&store.Get(source.mesh)), surface(SurfaceFor(source, store)) {
    // GLM stores columns, so transposing makes the rows indexable. The fourth is dropped, being 0,
    // 0, 0, 1 for an affine matrix.
    const Mat4 rows = glm::transpose(source.matrix);
    instance = {{rows[0], rows[1], rows[2]}, ToVec4(source.tint), ToVec4(source.emission)};
}

} // namespace bw
