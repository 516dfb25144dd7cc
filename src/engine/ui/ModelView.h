#pragma once

#include "engine/ui/Graphic.h"

namespace bw {

/// Shows live 3D models inside a screen, in the canvas's drawing order and without perspective. Whatever is parented
/// under `stage` is shown here and not in the world. Masks cut it; colours and fades do not change it.
///
///     auto& view = AddRect(panel, "Soldier", placement).object.Add<ModelView>(130.0F);
///     soldier.transform.SetParent(&view.stage, false);
class ModelView final : public Graphic {
public:
    /// One world unit is `unitSize` canvas units long. The models are seen from `pitch` degrees above.
    explicit ModelView(float unitSize, float pitch = 10);

    /// At the element's pivot, and turned so that a model's +z faces the player.
    Transform& stage;

    void Draw(const UiPainter& painter) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace bw
