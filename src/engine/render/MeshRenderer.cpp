/*
 * Lists renderers with the render scene while enabled, and works out their material, posed mesh
 * and bounds. A weight change only drops the cached pose; PosedMesh morphs again when next asked.
 * The bounds and BakeMesh go through it, so they match the current weights.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderScene.h"

namespace bw {
namespace {

/// Made of local values, so that it holds even while `root` is scaled to nothing.
Mat4 MatrixWithin(const Transform& part, const Transform& root) {
    // `part` must be `root` or lie below it, as the climb through the parents ends only there.
    if (&part == &root) {
        return Mat4(1);
    }
    return MatrixWithin(*part.Parent(), root) * Compose(part.LocalPosition(), part.LocalRotation(), part.LocalScale());
}

} // namespace

MeshRenderer::MeshRenderer(MeshPtr shape, MaterialPtr look) : mesh(std::move(shape)), material(std::move(look)) {}

Material& MeshRenderer::OwnMaterial() {
    // A count of 0 means there is no material, so a lit one is made.
    if (material.use_count() != 1) {
        material = material ? std::make_shared<Material>(*material) : Material::Lit();
    }
    return *material;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // An unset shape reads as 0, so setting it to 0 adds no slot and keeps the cached pose.
    if (index < 0 || weight == GetBlendShapeWeight(index)) {
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    _weights.resize(std::max(_weights.size(), slot + 1));
    _weights[slot] = weight;
    _posedFrom = nullptr;
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(_weights) ? _weights[static_cast<std::size_t>(index)] : 0;
}

const MeshPtr& MeshRenderer::PosedMesh() const {
    if (_weights.empty() || !mesh) {
        return mesh;
    }
    // True after a weight change, which clears the mark, and after `mesh` is replaced.
    if (_posedFrom != mesh) {
        _posed = std::make_shared<Mesh>(mesh->Morphed(_weights));
        _posedFrom = mesh;
    }
    return _posed;
}

Bounds MeshRenderer::LocalBounds() const {
    return mesh ? PosedMesh()->LocalBounds() : Bounds{};
}

Bounds MeshRenderer::WorldBounds() const {
    const Bounds local = LocalBounds();
    const Vec3 center = transform.TransformPoint(local.Center());
    Vec3 extents(0);
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute values give the upright box around the turned one: a cube of size 2 turned 45
        // degrees about y reaches 1.41 along x and z.
        extents += glm::abs(Vec3(transform.Matrix()[axis])) * (local.Size()[axis] / 2);
    }
    return {center - extents, center + extents};
}

void MeshRenderer::OnEnable() {
    Use<RenderScene>().Add(*this);
}

void MeshRenderer::OnDisable() {
    Use<RenderScene>().Remove(*this);
}

MeshPtr BakeMesh(const Transform& root) {
    auto baked = std::make_shared<Mesh>();
    ForEachShownMesh(root, [&](const MeshRenderer& part) {
        baked->Append(*part.PosedMesh(), MatrixWithin(part.transform, root), part.Tint());
    });
    return baked;
}

} // namespace bw
