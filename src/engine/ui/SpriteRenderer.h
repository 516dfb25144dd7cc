#pragma once

#include "engine/ui/UiImage.h"
#include "engine/ui/WorldGraphic.h"

namespace bw {

/// A sprite in the 3D world, centred on its object and multiplied by `color`; without a sprite, a plain colour. As an
/// image's, a new sprite is expected, since pieces are mostly built long before they come into sight.
///
///     tower.AddChild("Range", {0, 0.02F, 0}, {90, 0, 0}).Add<SpriteRenderer>(ringSprite, Vec2(12, 12));
class SpriteRenderer final : public WorldGraphic {
public:
    explicit SpriteRenderer(SpritePtr picture = nullptr, Vec2 extent = {1, 1}, Color tint = {});

    ImageSprite sprite;
    /// In the object's own units.
    Vec2 size;
    /// The object's units per pixel of a nine-slice border.
    float borderScale = 0.01F;

    float CullRadius() const override { return InWorld(glm::length(size) / 2); }

private:
    void Paint(const UiPainter& painter) override;
};

} // namespace bw
