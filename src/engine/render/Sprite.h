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

/// Paints a picture some rows at a time, top to bottom, so that the work can be spread over frames; or in steps of
/// another kind, as a picture of a model is drawn and then read back. The picture comes out the same however it is
/// split.
class RowPainting {
public:
    virtual ~RowPainting() = default;
    /// Paints about `pixels` more, in whole rows and at least one row, unless the picture is whole; one painting in
    /// steps takes its next step. Returns whether it is whole now.
    virtual bool PaintRows(int pixels) = 0;
    /// The picture, once it is whole.
    virtual Image Take() = 0;
    /// Paints the rest of the picture and takes it.
    Image Finish();
};

/// A picture for quads. It is painted when first drawn, never in a game that does not draw, and packed into atlas
/// pages shared by all sprites, so that a screen takes few draw calls. Atlas room is not given back: make each sprite
/// once and share it.
///
///     return Cached("coin", [] { return Sprite::Painted(128, 128, PaintCoin); });
class Sprite : public std::enable_shared_from_this<Sprite> {
public:
    /// A sprite of this many pixels or more is a picture: it has a texture of its own, and is slow enough to paint that
    /// it is painted ahead where it can be, and at most one a frame.
    static constexpr int PicturePixels = 36'000;

    /// `paint` may render models (see Studio.h). An image of another size than the one given is stretched to it.
    static SpritePtr Painted(int width, int height, std::function<Image()> paint, SpriteBorder border = {});
    /// Like `Painted`, for a picture that may also be painted some rows at a time; `start` begins a painting.
    static SpritePtr PaintedInRows(int width, int height, std::function<std::unique_ptr<RowPainting>()> start,
                                   SpriteBorder border = {});
    /// Like `PaintedInRows`, for a picture of a model, of which a screen may hold many, such as a list of cards: its
    /// painting may come in steps that are not rows (drawing, then reading back), and those painted ahead take only a
    /// share of the room for pictures, as pictures painted whole do.
    static SpritePtr PaintedInSteps(int width, int height, std::function<std::unique_ptr<RowPainting>()> start);
    static SpritePtr FromImage(Image image, SpriteBorder border = {});
    /// The whole of a texture, outside the atlas: for tiling patterns and cameras' targets.
    static SpritePtr FromTexture(TexturePtr texture);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    const SpriteBorder& Border() const { return _border; }
    /// Paints the picture anew; empty for a sprite made from a texture.
    Image Paint() const;
    /// Begins painting the picture anew, some rows or a step at a time; null unless it is painted in rows or steps.
    std::unique_ptr<RowPainting> StartPainting() const;

private:
    friend class GpuStore;

    Sprite() = default;
    static std::shared_ptr<Sprite> Make(int width, int height, std::function<Image()> paint,
                                        std::function<std::unique_ptr<RowPainting>()> start, SpriteBorder border);

    int _width = 0;
    int _height = 0;
    SpriteBorder _border;
    std::function<Image()> _paint;
    std::function<std::unique_ptr<RowPainting>()> _startPainting;
    bool _isOneOfMany = false;
    TexturePtr _texture;
    GpuLink _gpu;
};

} // namespace bw
