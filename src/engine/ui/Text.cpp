/*
 * Hands the string, style, rectangle and colour to a text block, which does the layout and
 * drawing.
 */
#include "engine/ui/Text.h"

namespace bw {

Text::Text(std::string_view text, float size) : Text(text, TextStyle{.size = size}) {}

Text::Text(std::string_view text, const TextStyle& look) : style(look) {
    SetText(text);
}

void Text::Draw(const UiPainter& painter) {
    _block.Draw(painter, style, rect.LocalRect(), color);
}

} // namespace bw
