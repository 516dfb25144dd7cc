#include "engine/ui/WorldText.h"

namespace bw {

WorldText::WorldText(std::string_view text, float size, Vec2 fitInto) : style{.size = size}, box(fitInto) {
    SetText(text);
}

float WorldText::CullRadius() const {
    // Nothing is laid out for text that is out of sight, so each byte is taken to be as wide as an em.
    return InWorld(glm::length(box) / 2 + style.size * static_cast<float>(GetText().size() + 1));
}

void WorldText::Paint(const UiPainter& painter) {
    _block.Draw(painter, style, {box * -0.5F, box * 0.5F}, color);
}

} // namespace bw
