#pragma once

#include "engine/ui/Graphic.h"

namespace bw {

/// Shows the particle systems under `stage` inside a screen, in the canvas's drawing order, instead of in the world.
/// They are tinted by `color`, and fade and are masked like any other graphic.
///
///     auto& view = AddRect(card, "Sparkle").object.Add<UiParticles>();
///     card.upgradeParticle = Instantiate(sparkleEffect, &view.stage);
class UiParticles final : public Graphic {
public:
    /// One world unit is `unitSize` canvas units long.
    explicit UiParticles(float unitSize = 80);

    /// At the element's pivot.
    Transform& stage;

    void Draw(const UiPainter& painter) override;

private:
    void OnCreate() override { LateUpdate(); }
    /// Claims the systems, those added since the last frame too.
    void LateUpdate() override;
};

} // namespace bw
