/*
 * Makes textures that hold a size and either a function to paint them or, for a distance field,
 * the values themselves. Writes change only that copy in memory and widen one range of rows that
 * are waiting for upload.
 */
#include "engine/render/Texture.h"

#include "engine/Log.h"

namespace bw {

Texture::Texture(Kind kind, int width, int height)
    : _kind(kind), _width(std::max(width, 1)), _height(std::max(height, 1)) {}

TexturePtr Texture::Painted(int width, int height, std::function<Image()> paint, Wrap wrap) {
    TexturePtr texture(new Texture(Kind::Painted, width, height));
    texture->_paint = std::move(paint);
    texture->_wrap = wrap;
    return texture;
}

TexturePtr Texture::FromImage(Image image, Wrap wrap) {
    const Vec2Int size(image.width, image.height);
    return Painted(
        size.x, size.y, [kept = std::move(image)] { return kept; }, wrap);
}

TexturePtr Texture::RenderTarget(int width, int height) {
    return TexturePtr(new Texture(Kind::RenderTarget, width, height));
}

TexturePtr Texture::DistanceField(int width, int height) {
    TexturePtr texture(new Texture(Kind::DistanceField, width, height));
    // Uses the size as clamped by the constructor: asked for 0 by 5, it holds 1 * 5 = 5 values.
    texture->_field.resize(static_cast<std::size_t>(texture->_width * texture->_height));
    return texture;
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> values) {
    const bool fits = x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= _width && y + height <= _height;
    if (_kind != Kind::DistanceField || !fits || std::ssize(values) < width * height) {
        Log::Error("cannot write {}x{} values at ({}, {}) of this texture", width, height, x, y);
        return;
    }
    // The rows of `values` are `width` apart but those of the field `_width`, so each is copied by
    // itself.
    for (int row = 0; row < height; ++row) {
        std::copy_n(values.begin() + row * width, width, _field.begin() + (y + row) * _width + x);
    }
    // Equal ends mean that no row is waiting, and the old start must not count. From [0, 0),
    // writing 2 rows at 4 gives [4, 6); 2 more at 10 give [4, 12), with the rows between included.
    _dirtyBegin = _dirtyBegin == _dirtyEnd ? y : std::min(_dirtyBegin, y);
    _dirtyEnd = std::max(_dirtyEnd, y + height);
}

} // namespace bw
