/*
 * Makes sprites that hold a size and a way to get the picture; nothing is painted until Paint or
 * StartPainting runs the stored function, and each call runs it again. A sprite painted in rows or
 * steps holds two such functions, the whole picture being the same painting run to its end. One
 * made from a texture holds neither.
 */
#include "engine/render/Sprite.h"

#include <limits>

namespace bw {

Image RowPainting::Finish() {
    // Asking for every pixel at once is not enough for a painting in steps, which takes one step a
    // call.
    while (!PaintRows(std::numeric_limits<int>::max())) {
    }
    return Take();
}

SpritePtr Sprite::Painted(int width, int height, std::function<Image()> paint, SpriteBorder border) {
    return Make(width, height, std::move(paint), nullptr, border);
}

SpritePtr Sprite::PaintedInRows(int width, int height, std::function<std::unique_ptr<RowPainting>()> start,
                                SpriteBorder border) {
    // Copies `start`, since the next line moves the original away.
    auto whole = [start] { return start()->Finish(); };
    return Make(width, height, std::move(whole), std::move(start), border);
}

SpritePtr Sprite::PaintedInSteps(int width, int height, std::function<std::unique_ptr<RowPainting>()> start) {
    auto whole = [start] { return start()->Finish(); };
    // Not yet a SpritePtr, whose sprite is const, so that the flag can still be set.
    const std::shared_ptr<Sprite> sprite = Make(width, height, std::move(whole), std::move(start), {});
    sprite->_isOneOfMany = true;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Make(int width, int height, std::function<Image()> paint,
                                     std::function<std::unique_ptr<RowPainting>()> start, SpriteBorder border) {
    std::shared_ptr<Sprite> sprite(new Sprite);
    sprite->_width = width;
    sprite->_height = height;
    sprite->_border = border;
    sprite->_paint = std::move(paint);
    sprite->_startPainting = std::move(start);
    return sprite;
}

SpritePtr Sprite::FromImage(Image image, SpriteBorder border) {
    // Read before the image is moved into the function below.
    const Vec2Int size(image.width, image.height);
    return Painted(
        size.x, size.y, [kept = std::move(image)] { return kept; }, border);
}

SpritePtr Sprite::FromTexture(TexturePtr texture) {
    std::shared_ptr<Sprite> sprite(new Sprite);
    // The texture must not be null.
    sprite->_width = texture->Width();
    sprite->_height = texture->Height();
    sprite->_texture = std::move(texture);
    return sprite;
}

Image Sprite::Paint() const {
    return _paint ? _paint() : Image();
}

std::unique_ptr<RowPainting> Sprite::StartPainting() const {
    return _startPainting ? _startPainting() : nullptr;
}

} // namespace bw
