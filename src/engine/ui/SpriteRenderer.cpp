/*
 * Paints a rectangle centred on the object's origin through the painter, sliced by the sprite's
 * border, or filled plainly with `color` without a sprite.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/ui/UiPainter.h"

namespace bw {

SpriteRenderer::SpriteRenderer(SpritePtr picture, Vec2 extent, Color tint) : sprite(std::move(picture)), size(extent) {
    color = tint;
}

void SpriteRenderer::Paint(const UiPainter& painter) {
    const Rect area{size * -0.5F, size * 0.5F};
    if (sprite) {
        painter.AddSliced(*sprite, area, borderScale, color);
    } else {
        painter.AddRect({}, area, {}, color);
    }
}

} // namespace bw
