/*
 * Collects polygons as triangles in one vertex and one index array, and draws ranges of them. Add
 * settles what a polygon needs (a sprite's texture, a glyph field or neither) and writes that
 * choice into its vertices, so that quads of different styles can share a draw call. Clear starts
 * a picture, Upload has to come after the last Add, and Draw can then be called for each run.
 */
#include "engine/render/gl/QuadBuffer.h"

namespace bw {
namespace {

/// A glyph edge below every value of the field, so that the whole quad is covered.
constexpr float CoverAll = -1000;

// The weights add up to 1, so greys stay as they are. Pure red becomes 0.3 grey at amount 1, and
// (0.65, 0.15, 0.15) at 0.5.
Color Greyed(const Color& color, float amount) {
    const float luma = 0.3F * color.r + 0.55F * color.g + 0.15F * color.b;
    return Lerp(color, {luma, luma, luma, color.a}, amount);
}

// Colour (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5). Additive colours get alpha 0
// instead, which under premultiplied blending leaves all of the background in place.
Pixel Premultiplied(const Color& color, bool additive) {
    const float alpha = Clamp01(color.a);
    return Pixel::From({color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0 : alpha});
}

// With a 64 by 64 sprite and borders of 8, texels from 7.99 to 56.01 pass; the slack absorbs
// rounding in the texture coordinates. If all corners are in that range, so is everything between
// them.
bool LiesInMiddle(const Sprite& sprite, std::span<const QuadVertex> corners) {
    constexpr float Slack = 0.01F;
    const SpriteBorder& border = sprite.Border();
    const Vec2 low = Vec2(border.left, border.bottom) - Slack;
    const Vec2 high = sprite.Size() - Vec2(border.right, border.top) + Slack;
    return std::ranges::all_of(corners, [&](const QuadVertex& corner) {
        const Vec2 texel = corner.uv * sprite.Size();
        return glm::clamp(texel, low, high) == texel;
    });
}

} // namespace

QuadBuffer::QuadBuffer() {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    PointAttribute(0, 3, GL_FLOAT, sizeof(Packed), offsetof(Packed, position));
    PointAttribute(1, 2, GL_FLOAT, sizeof(Packed), offsetof(Packed, uv));
    PointAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Packed), offsetof(Packed, color));
    PointAttribute(3, 4, GL_FLOAT, sizeof(Packed), offsetof(Packed, style));
}

void QuadBuffer::Clear() {
    _vertices.clear();
    _indices.clear();
}

std::optional<QuadRun> QuadBuffer::Add(GpuStore& store, const QuadStyle& style, std::span<const QuadVertex> corners) {
    QuadRun run{.firstIndex = _indices.size(), .indexCount = (corners.size() - 2) * 3};
    run.opaque = !style.additive && !style.distanceField &&
                 std::ranges::all_of(corners, [](const QuadVertex& corner) { return corner.color.a >= 1; });
    TextureRegion region;
    Color tint;
    // Holds whether the sprite is read, its grey amount (or -1 for a silhouette), the glyph edge
    // and the softness.
    Vec4 packedStyle(0, 0, CoverAll, 0);
    if (style.distanceField) {
        run.glyphs = store.Get(*style.distanceField);
        packedStyle = {0, 0, style.edge, style.softness};
    } else if (style.sprite) {
        const std::optional<TextureRegion> painted = store.Get(*style.sprite);
        // Leaves before anything is appended, so a sprite without a picture makes no gap in the
        // indices.
        if (!painted) {
            return std::nullopt;
        }
        region = *painted;
        // Most of a panel is its middle, which is much cheaper to fill without the texture.
        if (region.middle && !style.silhouette && LiesInMiddle(*style.sprite, corners)) {
            // The middle's colour is greyed here, as the grey amount is packed only for quads that
            // read the sprite.
            tint = Greyed(*region.middle, style.grey);
            run.opaque = run.opaque && region.middle->a >= 1;
        } else {
            run.opaque = run.opaque && region.opaque;
            run.sprites = region.texture;
            packedStyle = {1, style.silhouette ? -1 : style.grey, CoverAll, 0};
        }
    }

    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (const QuadVertex& corner : corners) {
        _vertices.push_back({corner.position, region.origin + corner.uv * region.size,
                             Premultiplied(Greyed(corner.color, style.grey) * tint, style.additive), packedStyle});
    }
    // Four corners with base 8 give the triangles 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        _indices.insert(_indices.end(), {base, base + i - 1, base + i});
    }
    return run;
}

void QuadBuffer::Upload() const {
    // The element buffer's binding is part of the vertex array, so the array is bound first.
    glBindVertexArray(_array);
    StreamBuffer(GL_ARRAY_BUFFER, _vertexBuffer, _vertices);
    StreamBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices);
}

void QuadBuffer::Draw(Device& device, const QuadRun& run, bool fogged) const {
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    device.shaders->UseQuads(run.sprites != 0, run.glyphs != 0, fogged);
    BindTexture(ColorUnit, run.sprites);
    BindTexture(GlyphUnit, run.glyphs);
    glBindVertexArray(_array);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(run.firstIndex * sizeof(std::uint32_t)));
    device.CountDraw(run.indexCount);
}

} // namespace bw
