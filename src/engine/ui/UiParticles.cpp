/*
 * Draws the particle systems below a stage as part of a canvas. `LateUpdate` marks them all,
 * inactive ones too, as drawn by their owner, and `Draw` visits the active ones with a
 * `PaintedList` in place of the real draw list. That list passes their quads through a copy of the
 * element's painter, which adds its masks, tint and grey.
 */
#include "engine/ui/UiParticles.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UiPainter.h"

namespace bw {
namespace {

/// Passes quads that are already in world space through a painter, for its mask and its fade.
class PaintedList final : public DrawList {
public:
    // The quads already are in world space, so the copy gets an identity matrix, or the element's
    // placement would be applied twice.
    explicit PaintedList(const UiPainter& painter) : _painter(painter) { _painter.matrix = Mat4(1); }

    const View& GetView() const override { return _painter.list->GetView(); }
    void AddPolygon(const QuadStyle& style, std::span<const QuadVertex> corners) override {
        _painter.AddPolygon(style, corners);
    }
    void AddMesh(const Mesh& mesh, const Material* material, const Mat4& matrix, const Color& color) override {
        _painter.list->AddMesh(mesh, material, matrix, color);
    }
    void AddModel(const Transform& root, const Mat4& toScreen, const std::optional<Rect>& clip) override {
        _painter.list->AddModel(root, toScreen, clip);
    }

private:
    UiPainter _painter;
};

template <class Action>
void ForEachSystem(const Transform& root, bool includeInactive, const Action& action) {
    if (auto* system = root.object.Get<ParticleSystem>()) {
        action(*system);
    }
    for (const Transform* child : root.Children()) {
        // An inactive child is left out with everything below it. The root itself is not tested.
        if (includeInactive || child->object.ActiveSelf()) {
            ForEachSystem(*child, includeInactive, action);
        }
    }
}

} // namespace

UiParticles::UiParticles(float unitSize) : stage(object.AddChild("Stage").transform) {
    stage.SetLocalScale(unitSize);
}

void UiParticles::Draw(const UiPainter& painter) {
    PaintedList list(painter);
    ForEachSystem(stage, false,
                  [&](const ParticleSystem& system) { system.DrawInto(list, system.transform.Matrix(), color); });
}

void UiParticles::LateUpdate() {
    ForEachSystem(stage, true, [](ParticleSystem& system) { system.drawnByOwner = true; });
}

} // namespace bw
