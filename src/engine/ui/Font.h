#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/World.h"

#include <optional>
#include <unordered_map>

namespace bw {

/// One character's shape. Lengths are in ems, from the pen on the baseline.
struct Glyph {
    char32_t character = 0;
    float advance = 0;
    /// The box around the ink; of no size for a space.
    Rect ink;
};

/// The game's typeface, with the icon font behind it for private-use characters. Glyphs are measured on first use
/// and drawn into one distance-field page when first shown. The constructor throws `StartupError` if a font file
/// cannot be read.
class Font final : public Service {
public:
    /// How far from the ink the distance field reaches, in ems; no outline can be wider.
    static constexpr float Reach = 0.2F;

    Font();
    ~Font() override;

    /// The height of a capital letter, in ems.
    float CapHeight() const { return _capHeight; }
    /// The glyph stays in place for as long as the font.
    const Glyph& Find(char32_t character);

    const Texture& Page() const { return *_page; }
    /// Where `area`, a box no farther than `Reach` from the glyph's ink, lies on the page. Nothing if the glyph
    /// has no ink, or the page is full, which is logged.
    std::optional<Rect> PageArea(const Glyph& glyph, const Rect& area);
    /// The value of the field that many ems outside the ink.
    static float EdgeAt(float distance) { return 0.5F - 0.5F * distance / Reach; }

private:
    struct Faces;

    std::optional<Vec2> Bake(const Glyph& glyph);
    std::optional<Vec2Int> Allocate(Vec2Int size);

    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, Glyph> _glyphs;
    /// Where the pen of each baked glyph is on the page, in pixels.
    std::unordered_map<char32_t, std::optional<Vec2>> _pens;
    TexturePtr _page;
    Vec2Int _shelfCursor{0, 0};
    int _shelfHeight = 0;
    float _capHeight = 0;
};

} // namespace bw
