#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace bw {

/// Draws a mesh at its transform while enabled, for the cameras that see its object's layer. Equal meshes are
/// instanced and small ones merged, so it is fine to have thousands.
///
///     auto& body = object.Add<MeshRenderer>(CrateMesh());
///     body.color = Palette::Red;
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr shape, MaterialPtr look = nullptr);

    /// Nothing is drawn without one.
    MeshPtr mesh;
    /// Usually shared with other renderers (see `OwnMaterial`). Without one, the vertex colours are lit.
    MaterialPtr material;
    /// Multiplies the material's colour for this renderer alone. An alpha below 1 makes it transparent.
    Color color{1, 1, 1, 1};
    /// Replaces the material's emission for this renderer while its alpha is above 0: a flash when hit.
    Color flash{0, 0, 0, 0};
    bool castShadows = true;
    /// Switch off on large far-away surfaces, which are then much cheaper to draw.
    bool receiveShadows = true;

    /// The material, first replaced by a copy if anything else shares it, so that changes show only here.
    Material& OwnMaterial();

    /// Weights run from 0 to 100. A shape that the mesh lacks is ignored.
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;
    /// The mesh with its blend shapes applied.
    const MeshPtr& PosedMesh() const;

    /// The colour that multiplies the mesh: this renderer's and its material's.
    Color Tint() const { return material ? color * material->color : color; }

    Bounds LocalBounds() const;
    Bounds WorldBounds() const;

private:
    friend class RenderScene;

    void OnEnable() override;
    void OnDisable() override;

    std::size_t _sceneIndex = 0;
    std::vector<float> _weights;
    mutable MeshPtr _posed;
    mutable MeshPtr _posedFrom;
};

/// Visits each enabled renderer that has a mesh, at `root` and on its active descendants, in tree order.
template <class Visit>
void ForEachShownMesh(const Transform& root, const Visit& visit) {
    for (const Component* component : root.object.Components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component);
        if (renderer && renderer->IsEnabled() && renderer->mesh) {
            visit(*renderer);
        }
    }
    for (const Transform* child : root.Children()) {
        if (child->object.ActiveSelf()) {
            ForEachShownMesh(*child, visit);
        }
    }
}

/// The meshes shown at and under `root`, as they are posed now, as one mesh in the space of `root`. The renderers'
/// and materials' colours go into the vertices. `root` itself need not be active.
MeshPtr BakeMesh(const Transform& root);

} // namespace bw
