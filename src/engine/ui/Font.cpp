/*
 * Measures characters with FreeType and draws them into a shared page of distance fields. Find
 * loads an outline and keeps only its advance and ink box; PageArea has Bake load it again, in
 * pixels, the first time the glyph is shown. Faces reads the outlines through OutlineReader, which
 * flattens curves into edges, and Allocate finds room on the page. The letter face must be open
 * and the capital height known before an icon is loaded, as icons are centred on it.
 */
#include "engine/ui/Font.h"

#include "engine/Errors.h"
#include "engine/Log.h"
#include "engine/platform/Folders.h"
#include "engine/ui/DistanceField.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace bw {
namespace {

constexpr int PageSize = 1024;
// At this scale the reach of 0.2 em is a spread of 12.8 pixels.
constexpr float PixelsPerEm = 64;
constexpr int CurveSteps = 8;
constexpr char32_t FirstIcon = 0xE000;

/// Collects a glyph's outline as straight edges, in ems.
struct OutlineReader {
    float unitsPerEm = 1;
    Vec2 offset;
    Vec2 pen;
    std::vector<OutlineEdge> edges;

    Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) / unitsPerEm + offset; }

    void LineTo(Vec2 to) {
        edges.push_back({pen, to});
        pen = to;
    }

    void CurveTo(Vec2 first, Vec2 second, Vec2 to) {
        const Vec2 from = pen;
        for (int step = 1; step < CurveSteps; ++step) {
            const float t = static_cast<float>(step) / CurveSteps;
            const float s = 1 - t;
            LineTo(s * s * s * from + 3 * s * s * t * first + 3 * s * t * t * second + t * t * t * to);
        }
        // The last point is added as given, not computed, so that rounding leaves no gap in the
        // outline.
        LineTo(to);
    }

    void Read(FT_Outline& outline) {
        FT_Outline_Funcs steps{};
        // Moving the pen adds no edge: a new contour starts here, and FreeType closes the one
        // before by itself.
        steps.move_to = [](const FT_Vector* to, void* user) {
            Of(user).pen = Of(user).Point(to);
            return 0;
        };
        steps.line_to = [](const FT_Vector* to, void* user) {
            Of(user).LineTo(Of(user).Point(to));
            return 0;
        };
        steps.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* user) {
            OutlineReader& reader = Of(user);
            const Vec2 middle = reader.Point(control);
            const Vec2 end = reader.Point(to);
            // The same curve as a cubic: each control point lies two thirds of the way from an end
            // to the middle one. On one axis, 0, 3, 6 becomes 0, 2, 4, 6.
            reader.CurveTo(Lerp(reader.pen, middle, 2.0F / 3), Lerp(end, middle, 2.0F / 3), end);
            return 0;
        };
        steps.cubic_to = [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            Of(user).CurveTo(Of(user).Point(first), Of(user).Point(second), Of(user).Point(to));
            return 0;
        };
        FT_Outline_Decompose(&outline, &steps, this);
    }

    static OutlineReader& Of(void* user) { return *static_cast<OutlineReader*>(user); }
};

struct GlyphShape {
    float advance = 0;
    std::vector<OutlineEdge> edges;
};

} // namespace

struct Font::Faces {
    /// Owns the faces too.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    FT_Face letters = nullptr;
    FT_Face icons = nullptr;

    FT_Face Open(const char* fileName) const {
        const std::string path = (FontFolder() / fileName).string();
        FT_Face face = nullptr;
        if (FT_New_Face(library.get(), path.c_str(), 0, &face) != 0) {
            throw StartupError("cannot read the font " + path);
        }
        return face;
    }

    GlyphShape Load(char32_t character, float capHeight) const {
        // With capitals 0.7 em high an icon moves by -0.15, which takes its middle from 0.5 to
        // 0.35, half the height of a capital.
        const bool isIcon = character >= FirstIcon;
        FT_Face face = isIcon ? icons : letters;
        // Unscaled outlines come in font units, hence the division by the units per em. A
        // character that fails to load becomes an empty shape without advance.
        if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0) {
            return {};
        }
        OutlineReader reader;
        reader.unitsPerEm = face->units_per_EM;
        // An icon fills the em above the baseline; it belongs level with the capitals.
        reader.offset = {0, isIcon ? (capHeight - 1) / 2 : 0};
        reader.Read(face->glyph->outline);
        return {static_cast<float>(face->glyph->advance.x) / reader.unitsPerEm, std::move(reader.edges)};
    }
};

Font::Font() : _faces(std::make_unique<Faces>()), _page(Texture::DistanceField(PageSize, PageSize)) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw StartupError("cannot start FreeType");
    }
    // Handed over before any font is opened, so that a throw from Open still releases the library.
    _faces->library.reset(library);
    _faces->letters = _faces->Open("LeagueSpartan-ExtraBold.otf");
    _faces->icons = _faces->Open("MaterialIcons-Regular.ttf");
    // The height is still 0 during this call, which does no harm because only icons use it.
    _capHeight = Find(U'H').ink.max.y;
}

Font::~Font() = default;

const Glyph& Font::Find(char32_t character) {
    // References into this map survive later insertions, so callers may keep the glyph.
    if (const auto known = _glyphs.find(character); known != _glyphs.end()) {
        return known->second;
    }
    const GlyphShape shape = _faces->Load(character, _capHeight);
    // Starting from a point of the outline keeps the origin out of the box when the ink does not
    // touch it.
    const Vec2 start = shape.edges.empty() ? Vec2() : shape.edges.front().from;
    Rect ink{start, start};
    for (const OutlineEdge& edge : shape.edges) {
        ink = {glm::min(ink.min, edge.to), glm::max(ink.max, edge.to)};
    }
    return _glyphs[character] = {character, shape.advance, ink};
}

std::optional<Rect> Font::PageArea(const Glyph& glyph, const Rect& area) {
    // The entry is made even if baking fails, so a glyph is tried, and a full page logged, only
    // once.
    const auto [entry, isNew] = _pens.try_emplace(glyph.character);
    std::optional<Vec2>& pen = entry->second;
    if (isNew && glyph.ink.Size() != Vec2()) {
        pen = Bake(glyph);
    }
    if (!pen) {
        return std::nullopt;
    }
    // With the pen at x = 100, an area edge at 0.5 em lies at pixel 132, or about 0.129 of the
    // page.
    return Rect{(*pen + area.min * PixelsPerEm) / _page->Size(), (*pen + area.max * PixelsPerEm) / _page->Size()};
}

std::optional<Vec2> Font::Bake(const Glyph& glyph) {
    // Rounding outwards to whole pixels keeps the full reach: ink from 0.05 to 0.65 em spans
    // pixels -10 to 55, a width of 65.
    const Vec2 corner = glm::floor((glyph.ink.min - Reach) * PixelsPerEm);
    const Vec2Int size(glm::ceil((glyph.ink.max + Reach) * PixelsPerEm) - corner);
    const std::optional<Vec2Int> place = Allocate(size);
    if (!place) {
        Log::Error("no room on the glyph page for U+{:04X}", static_cast<unsigned>(glyph.character));
        return std::nullopt;
    }
    GlyphShape shape = _faces->Load(glyph.character, _capHeight);
    for (OutlineEdge& edge : shape.edges) {
        edge = {edge.from * PixelsPerEm - corner, edge.to * PixelsPerEm - corner};
    }
    _page->Write(place->x, place->y, size.x, size.y,
                 MakeDistanceField(shape.edges, size.x, size.y, Reach * PixelsPerEm));
    // The corner is relative to the pen, so a glyph placed at 100 with its corner at -10 has its
    // pen at 110.
    return Vec2(*place) - corner;
}

std::optional<Vec2Int> Font::Allocate(Vec2Int size) {
    // Glyphs stand in rows; a full row is followed by one that starts above its tallest glyph.
    if (_shelfCursor.x + size.x > PageSize) {
        _shelfCursor = {0, _shelfCursor.y + std::exchange(_shelfHeight, 0)};
    }
    if (_shelfCursor.y + size.y > PageSize) {
        return std::nullopt;
    }
    const Vec2Int place = _shelfCursor;
    _shelfCursor.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return place;
}

} // namespace bw
