#pragma once

#include "engine/ui/TextStyle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

struct Glyph;
struct UiPainter;

/// A UTF-8 string and its layout, which is worked out when it is needed and kept until the string, the style or the
/// box changes. It understands line feeds and `<color=#RRGGBB>` ... `</color>`; any other tag is shown as written.
class TextBlock {
public:
    struct Metrics {
        /// The size it is set in, after any shrinking.
        float fontSize = 0;
        /// From the top of the first line's capitals to the last baseline, with the outline.
        Vec2 extent{0, 0};
        int lineCount = 0;
    };

    const std::string& Get() const { return _text; }
    void Set(std::string_view text);

    const Metrics& Measure(const TextStyle& style, Vec2 box);
    /// `color` is for what no tag colours; its alpha is for all.
    void Draw(const UiPainter& painter, const TextStyle& style, const Rect& box, Color color);

private:
    struct Letter {
        const Glyph* glyph = nullptr;
        std::optional<Color> color;
        int line = 0;
        /// In ems from the start of the line.
        float x = 0;
    };

    void Parse();
    /// Returns the extent in ems.
    Vec2 BreakLines(float maxWidth);
    void Fit();
    void DrawLayer(const UiPainter& painter, const Rect& box, float fatten, Vec2 shift, Color color, bool isFace) const;

    std::string _text;
    std::vector<Letter> _letters;
    std::vector<float> _lineWidths;
    TextStyle _style;
    Vec2 _box{0, 0};
    Metrics _metrics;
    bool _isStale = true;
};

} // namespace bw
