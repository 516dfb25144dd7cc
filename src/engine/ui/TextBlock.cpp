/*
 * Turns a UTF-8 string into coloured glyph quads. `Measure` decides what has to be redone: a new
 * string is parsed into letters, and a new string, style or box makes `Fit` try sizes, with
 * `BreakLines` placing the letters at each try. `Draw` measures first, because `DrawLayer` reads
 * the letters, line widths, style and metrics that this leaves behind. Positions stay in ems until
 * `DrawLayer` multiplies them by the fitted size.
 */
#include "engine/ui/TextBlock.h"

#include "engine/ui/Font.h"
#include "engine/ui/UiPainter.h"

#include <bit>
#include <charconv>
#include <limits>

namespace bw {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
/// Each try at fitting the box sets the text this much smaller.
constexpr float ShrinkStep = 0.93F;
constexpr int MaxShrinkSteps = 40;
/// Ems around a glyph's edge that are left for smoothing it.
constexpr float SmoothingRoom = 0.06F;
/// Letters stand further apart by this share of the outline's width, so that outlined ones do not crowd.
constexpr float OutlineTracking = 0.15F;

// The text must not be empty. The leading one bits of the first byte give the length: 0xC3 has
// two, so 0xC3 0xA9 takes two bytes and gives (0x03 << 6) | 0x29 = 0xE9. An ASCII byte has none
// and counts as one byte. The `min` keeps a sequence that is cut short inside the string.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int leadBits = std::countl_one(lead);
    const std::size_t length = std::min(static_cast<std::size_t>(std::max(leadBits, 1)), text.size());
    char32_t character = lead & (0x7FU >> static_cast<unsigned>(leadBits));
    for (const char next : text.substr(1, length - 1)) {
        character = (character << 6U) | (static_cast<unsigned char>(next) & 0x3FU);
    }
    text.remove_prefix(length);
    return character;
}

/// If the text starts with a colour tag, takes it and updates `color`.
bool TakeColorTag(std::string_view& text, std::optional<Color>& color) {
    constexpr std::string_view Open = "<color=#";
    constexpr std::string_view Close = "</color>";
    constexpr std::size_t TagEnd = Open.size() + 6;
    if (text.starts_with(Close)) {
        color.reset();
        text.remove_prefix(Close.size());
        return true;
    }
    // The `>` must stand at index 14, after eight characters of opening and six digits. On any
    // mismatch the text is left untouched, so the caller shows it letter by letter.
    if (!text.starts_with(Open) || text.size() <= TagEnd || text[TagEnd] != '>') {
        return false;
    }
    std::uint32_t rgb = 0;
    // Parsing stops at the first character that is not a hex digit, so ending early means that the
    // six were not all digits.
    if (std::from_chars(&text[Open.size()], &text[TagEnd], rgb, 16).ptr != &text[TagEnd]) {
        return false;
    }
    color = Color::Hex(rgb);
    text.remove_prefix(TagEnd + 1);
    return true;
}

} // namespace

void TextBlock::Set(std::string_view text) {
    if (text != _text) {
        _text = text;
        _isStale = true;
    }
}

const TextBlock::Metrics& TextBlock::Measure(const TextStyle& style, Vec2 box) {
    if (_isStale) {
        Parse();
    }
    // The flag is still set here after parsing, so a new string is fitted again even in the same
    // style and box.
    if (_isStale || style != _style || box != _box) {
        _style = style;
        _box = box;
        _isStale = false;
        Fit();
    }
    return _metrics;
}

void TextBlock::Parse() {
    Font& font = Use<Font>();
    _letters.clear();
    std::optional<Color> color;
    for (std::string_view rest = _text; !rest.empty();) {
        if (!TakeColorTag(rest, color)) {
            const char32_t character = TakeCharacter(rest);
            // A line feed is kept as a letter without a glyph, which `BreakLines` takes as the end
            // of a line and `DrawLayer` skips.
            _letters.push_back({character == U'\n' ? nullptr : &font.Find(character), color});
        }
    }
}

Vec2 TextBlock::BreakLines(float maxWidth) {
    const float tracking = _style.outlineWidth * OutlineTracking;
    const auto isGap = [](const Letter& letter) { return !letter.glyph || letter.glyph->character == U' '; };
    _lineWidths.assign(1, 0);
    float pen = 0;
    for (auto letter = _letters.begin(); letter != _letters.end();) {
        const auto wordEnd = std::find_if(letter, _letters.end(), isGap);
        if (letter == wordEnd) {
            if (letter->glyph) {
                // A space moves the pen but not the line's width, so spaces at the end of a line
                // do not push aligned text aside.
                pen += letter->glyph->advance + _style.outlineWidth;
            } else {
                pen = _lineWidths.emplace_back(0.0F);
            }
            ++letter;
            continue;
        }
        // Starting one tracking short leaves n - 1 gaps for n letters: three advances of 0.5 with
        // a tracking of 0.015 make 1.53.
        float width = -tracking;
        std::for_each(letter, wordEnd, [&](const Letter& next) { width += next.glyph->advance + tracking; });
        // A line without a word yet takes the next one however wide it is, so an overlong word
        // does not leave an empty line before it.
        if (_lineWidths.back() > 0 && pen + width > maxWidth) {
            pen = _lineWidths.emplace_back(0.0F);
        }
        _lineWidths.back() = pen + width;
        for (; letter != wordEnd; ++letter) {
            letter->line = static_cast<int>(_lineWidths.size()) - 1;
            letter->x = pen;
            pen += letter->glyph->advance + tracking;
        }
    }
    const float height = Use<Font>().CapHeight() + static_cast<float>(_lineWidths.size() - 1) * _style.lineSpacing;
    return Vec2(std::ranges::max(_lineWidths), height) + 2 * _style.outlineWidth;
}

void TextBlock::Fit() {
    const Vec2 room(_box.x > 0 ? _box.x : Unlimited, _box.y > 0 ? _box.y : Unlimited);
    float size = _style.size;
    for (int step = 0;; ++step) {
        // The limit is in ems and grows as the size falls: a box 480 wide at size 48 with an
        // outline of 0.1 allows 10 - 0.2 = 9.8 ems. That is why the lines are broken anew at each
        // try.
        const Vec2 extent = BreakLines(_style.wrap ? room.x / size - 2 * _style.outlineWidth : Unlimited);
        const float largest = _style.shrinkToFit ? std::min({_style.size, room.x / extent.x, room.y / extent.y}) : size;
        // `largest` is the size at which the lines just broken fit. It may lie above the size
        // tried, as when lines broken for 44.64 still fit at 46, and is then used as it is.
        // Without wrapping the breaks do not depend on the size, so the first pass settles it.
        if (largest >= size || !_style.wrap || step == MaxShrinkSteps) {
            _metrics = {largest, extent * largest, static_cast<int>(_lineWidths.size())};
            return;
        }
        size *= ShrinkStep;
    }
}

void TextBlock::Draw(const UiPainter& painter, const TextStyle& style, const Rect& box, Color color) {
    Measure(style, box.Size());
    // All outlines go first, or each would cover the face of the letter before it.
    if (style.outlineWidth > 0) {
        // The ink lies under the face and overlaps itself, so it must fade faster or fading text turns muddy.
        const float opacity = color.a * painter.tint.a;
        // At a text alpha of 0.5 under an opaque tint, the ink gets 0.5 * 0.5 = 0.25 of its own
        // alpha.
        const Color ink = style.outlineColor.WithAlpha(style.outlineColor.a * color.a * opacity);
        if (style.shadowOffset != Vec2()) {
            DrawLayer(painter, box, style.outlineWidth, style.shadowOffset, ink, false);
        }
        DrawLayer(painter, box, style.outlineWidth, {}, ink, false);
    }
    DrawLayer(painter, box, 0, {}, color, true);
}

void TextBlock::DrawLayer(const UiPainter& painter, const Rect& box, float fatten, Vec2 shift, Color color,
                          bool isFace) const {
    Font& font = Use<Font>();
    const QuadStyle quadStyle{.distanceField = &font.Page(), .edge = Font::EdgeAt(fatten)};
    // The quad reaches past the glyph's ink to hold the fattened edge and its smoothing, but no
    // further than `Font::Reach`.
    const float margin = std::min(fatten + SmoothingRoom, Font::Reach);
    const float size = _metrics.fontSize;
    // The left end of the last baseline. The extent includes the outline, so the letters start one
    // outline width inside it.
    const Vec2 corner = box.min + (box.Size() - _metrics.extent) * _style.alignment + _style.outlineWidth * size;
    const float widest = std::ranges::max(_lineWidths);

    for (const Letter& letter : _letters) {
        if (!letter.glyph) {
            continue;
        }
        const Rect area{letter.glyph->ink.min - margin, letter.glyph->ink.max + margin};
        if (const std::optional<Rect> uv = font.PageArea(*letter.glyph, area)) {
            const float indent = (widest - _lineWidths[static_cast<std::size_t>(letter.line)]) * _style.alignment.x;
            // Lines are counted from the top but placed up from the last baseline: the first of
            // three at a spacing of 1.1 rises 2.2 ems.
            const float rise = static_cast<float>(_metrics.lineCount - 1 - letter.line) * _style.lineSpacing;
            const Vec2 pen = corner + (Vec2(indent + letter.x, rise) + shift) * size;
            // A tag colours the face only, and takes the alpha of the whole text so that both fade
            // together.
            painter.AddRect(quadStyle, {pen + area.min * size, pen + area.max * size}, *uv,
                            isFace && letter.color ? letter.color->WithAlpha(color.a) : color);
        }
    }
}

} // namespace bw
