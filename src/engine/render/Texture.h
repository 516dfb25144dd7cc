#pragma once

#include "engine/render/GpuLink.h"
#include "engine/render/Image.h"

#include <functional>
#include <memory>
#include <span>

namespace bw {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture with a GPU texture of its own: a tiling pattern, a camera's target or a page of glyphs. Making one costs
/// nothing until it is drawn. Texture coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
/// Icons and other small pictures are better made as a Sprite.
class Texture {
public:
    enum class Kind { Painted, RenderTarget, DistanceField };
    enum class Wrap { Clamp, Repeat };

    /// `paint` runs when the texture is first drawn.
    static TexturePtr Painted(int width, int height, std::function<Image()> paint, Wrap wrap = Wrap::Clamp);
    static TexturePtr FromImage(Image image, Wrap wrap = Wrap::Clamp);
    /// For `Camera::targetTexture`. Transparent until something is drawn into it.
    static TexturePtr RenderTarget(int width, int height);
    /// One channel, all 0 at first, filled piece by piece with `Write`.
    static TexturePtr DistanceField(int width, int height);

    /// Replaces a rectangle of a distance field. Row 0 of `values` goes to row `y`, which has v = y / Height().
    /// A rectangle that does not fit is logged and ignored.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> values);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }

private:
    friend class GpuStore;

    Texture(Kind kind, int width, int height);

    Kind _kind;
    int _width;
    int _height;
    Wrap _wrap = Wrap::Clamp;
    std::function<Image()> _paint;
    std::vector<std::uint8_t> _field;
    /// The rows of `_field` written since the last upload are [_dirtyBegin, _dirtyEnd).
    mutable int _dirtyBegin = 0;
    mutable int _dirtyEnd = 0;
    GpuLink _gpu;
};

} // namespace bw
