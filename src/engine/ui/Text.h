#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextBlock.h"

namespace bw {

/// Text in an element's rectangle, crisp at any size. By default it is white with an ink outline, centred, and wraps
/// and shrinks rather than overflow. `<color=#FF5700>` ... `</color>` colours a part, and a private-use character
/// such as "\uE8B8" is a glyph of the icon font.
///
///     auto& label = AddRect(button, "Label").object.Add<Text>("CLAIM", 64.0F);
///     label.style.alignment = Anchor::Left;
///     label.SetNumber(coins);
class Text final : public Graphic {
public:
    explicit Text(std::string_view text = {}, float size = TextStyle().size);
    Text(std::string_view text, const TextStyle& look);

    TextStyle style;

    const std::string& GetText() const { return _block.Get(); }
    void SetText(std::string_view text) { _block.Set(text); }
    /// Shows a plain integer.
    void SetNumber(long long number) { SetText(std::to_string(number)); }

    /// How the text comes out in its present rectangle.
    const TextBlock::Metrics& Measure() { return _block.Measure(style, rect.Size()); }

    void Draw(const UiPainter& painter) override;

private:
    TextBlock _block;
};

} // namespace bw
