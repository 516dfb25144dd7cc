/*
 * Packs small images into shared 2048 texel pages and gives large ones a texture of their own,
 * both through the same Allocate and Write. An image is padded to whole cells, halved level by
 * level and uploaded, and the region returned covers the image without its margin. Pages are tried
 * in the order they were opened, and a new one is added when none has room.
 */
#include "engine/render/gl/Atlas.h"

#include "engine/render/gl/Texels.h"

#include <array>
#include <optional>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace bw {
namespace {

constexpr int PageSide = 2048;
constexpr int MipLevels = 4;
/// Images are packed in cells of one texel of the smallest level, so that no level mixes two images.
constexpr int Cell = 1 << (MipLevels - 1);
// Four texels on each side at full size, which shrink to half a texel at the smallest level.
constexpr int Margin = Cell / 2;
constexpr int CellsAcross = PageSide / Cell;

int CellsFor(int pixels) {
    // Rounds up to whole cells: 100 pixels and two margins of 4 make 108, which takes 14 cells or
    // 112 texels.
    return (pixels + 2 * Margin + Cell - 1) / Cell;
}

Vec2Int CellsFor(const Image& image) {
    return {CellsFor(image.width), CellsFor(image.height)};
}

void Allocate(GLuint texture, Vec2Int size, GLint minifyFilter) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, MipLevels, GL_RGBA8, size.x, size.y);
    SetSampling(minifyFilter, GL_CLAMP_TO_EDGE);
}

TextureRegion Write(GLuint texture, Vec2 textureSize, Vec2Int corner, const Image& image) {
    const Vec2Int size = CellsFor(image) * Cell;
    Texels texels(image, size.x, size.y, Margin);
    glBindTexture(GL_TEXTURE_2D, texture);
    for (int level = 0; level < MipLevels; ++level) {
        if (level > 0) {
            texels = texels.Halved();
        }
        // The corner is a multiple of Cell, so the shifts lose nothing: 24 becomes 12, 6 and 3.
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, texels.width, texels.height,
                        GL_RGBA, GL_UNSIGNED_BYTE, texels.values.data());
    }
    return {texture, Vec2(corner + Margin) / textureSize, Vec2(image.width, image.height) / textureSize};
}

} // namespace

struct Atlas::Page {
    GlTexture texture;
    stbrp_context packer{};
    std::array<stbrp_node, CellsAcross> nodes{};

    explicit Page(GLint minifyFilter) {
        // The packer keeps pointers into `nodes`, so a page must stay where it was made; the atlas
        // holds its pages by unique_ptr for that. With as many nodes as cells across, the packer
        // can use every cell of the width.
        stbrp_init_target(&packer, CellsAcross, CellsAcross, nodes.data(), CellsAcross);
        Allocate(texture, Vec2Int(PageSide), minifyFilter);
    }

    std::optional<TextureRegion> Add(const Image& image) {
        stbrp_rect place{};
        place.w = CellsFor(image.width);
        place.h = CellsFor(image.height);
        if (stbrp_pack_rects(&packer, &place, 1) == 0) {
            return std::nullopt;
        }
        return Write(texture, Vec2(PageSide), Vec2Int(place.x, place.y) * Cell, image);
    }
};

TextureRegion Atlas::AddAlone(GLuint texture, const Image& image, GLint minifyFilter) {
    const Vec2Int size = CellsFor(image) * Cell;
    Allocate(texture, size, minifyFilter);
    return Write(texture, size, {0, 0}, image);
}

// Defined here because destroying the pages needs the complete Page type.
Atlas::Atlas() = default;
Atlas::~Atlas() = default;

TextureRegion Atlas::Add(const Image& image, GLint minifyFilter) {
    for (const auto& page : _pages) {
        if (const std::optional<TextureRegion> region = page->Add(image)) {
            return *region;
        }
    }
    // A side of 1024 takes 129 of the 256 cells, so an image within MaxSide fits an empty page.
    // The filter applies only to a page opened here; existing pages keep theirs.
    return _pages.emplace_back(std::make_unique<Page>(minifyFilter))->Add(image).value();
}

} // namespace bw
