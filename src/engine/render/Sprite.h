#pragma once

#include "engine/render/Texture.h"

namespace bw {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// The margins of a nine-slice sprite that do not stretch, in its own pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// A picture for quads. It is painted when first drawn, never in a game that does not draw, and packed into atlas
/// pages shared by all sprites, so that a screen takes few draw calls. Atlas room is not given back: make each sprite
/// once and share it.
///
///     return Cached("coin", [] { return Sprite::Painted(128, 128, PaintCoin); });
class Sprite {
public:
    /// A sprite of this many pixels or more is a picture: it has a texture of its own, and is slow enough to paint that
    /// it is painted ahead where it can be, and at most one a frame.
    static constexpr int PicturePixels = 36'000;

    /// `paint` may render models (see Studio.h). An image of another size than the one given is stretched to it.
    static SpritePtr Painted(int width, int height, std::function<Image()> paint, SpriteBorder border = {});
    static SpritePtr FromImage(Image image, SpriteBorder border = {});
    /// The whole of a texture, outside the atlas: for tiling patterns and cameras' targets.
    static SpritePtr FromTexture(TexturePtr texture);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    bool IsPicture() const { return !_texture && _width * _height >= PicturePixels; }
    const SpriteBorder& Border() const { return _border; }
    /// Paints the picture anew; empty for a sprite made from a texture.
    Image Paint() const;

private:
    friend class GpuStore;

    Sprite() = default;

    int _width = 0;
    int _height = 0;
    SpriteBorder _border;
    std::function<Image()> _paint;
    TexturePtr _texture;
    GpuLink _gpu;
};

} // namespace bw
