/*
 * Records shapes as strokes and later turns them into pixels. Each stroke keeps the view of its
 * moment, so a later `SetView` leaves it alone. `PaintRows` replays the strokes in order over
 * bands of 16 rows: `CoverRows` turns signed distance into coverage and blends in premultiplied
 * alpha until the band is written out. `ToImage` and `Rows` share that path, and `PaintedSprite`
 * wraps it as a cached sprite that paints on demand.
 */
#include "content/art/ui/Painter.h"

#include "content/art/Palette.h"
#include "engine/platform/Parallel.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Cached.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

/// Enough rows to be worth a thread's while, and few enough that the threads finish together.
constexpr int RowsABand = 16;
/// A thread takes longer to start than a smaller sheet takes to paint.
constexpr int PixelsAThread = 8192;
constexpr Color Clear{0, 0, 0, 0};

int ToPixels(float units, float pixelsPerUnit) {
    return static_cast<int>(std::lround(units * pixelsPerUnit));
}

float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

void Composite(Color& below, Color above, float coverage) {
    // Taking the colour at alpha 1 keeps the result premultiplied: white half covering a clear
    // pixel gives 0.5 in all four channels, which `PaintRows` later divides back to white.
    below = Lerp(below, {above.r, above.g, above.b, 1}, above.a * coverage);
}

} // namespace

Color Shaded(Color color, float amount) {
    // Squaring deepens the hue as it darkens, where a plain multiply would turn yellows to mud.
    const Color deep{color.r * color.r * 0.58f, color.g * color.g * 0.46f, color.b * color.b * 0.62f + 0.06f, color.a};
    return Lerp(color, deep, amount);
}

Brush Brush::Linear(Vec2 start, Color from, Vec2 end, Color to) {
    Brush brush(from);
    const Vec2 along = end - start;
    brush._kind = Kind::Linear;
    brush._to = to;
    brush._origin = start;
    // Dividing by the squared length makes the dot product in `At` run from 0 at `start` to 1 at
    // `end`: from y 15 to 95, a point at 55 gives 40 * 80 / 6400 = 0.5. The two points must
    // differ.
    brush._extent = along / (along.x * along.x + along.y * along.y);
    return brush;
}

Brush Brush::Vertical(float top, Color from, float bottom, Color to) {
    return Linear({0, top}, from, {0, bottom}, to);
}

Brush Brush::Radial(Vec2 centre, float inner, Color from, float outer, Color to) {
    Brush brush(from);
    brush._kind = Kind::Radial;
    brush._to = to;
    brush._origin = centre;
    brush._extent = {inner, outer};
    return brush;
}

Color Brush::At(Vec2 point) const {
    if (_kind == Kind::Flat) {
        return _from;
    }
    const Vec2 v = point - _origin;
    if (_kind == Kind::Linear) {
        return Lerp(_from, _to, std::clamp(v.x * _extent.x + v.y * _extent.y, 0.0f, 1.0f));
    }
    const float t = (std::sqrt(v.x * v.x + v.y * v.y) - _extent.x) / (_extent.y - _extent.x);
    return Lerp(_from, _to, Smooth(std::clamp(t, 0.0f, 1.0f)));
}

Painter::Painter(Vec2 size, float pixelsPerUnit)
    : _width(ToPixels(size.x, pixelsPerUnit)), _height(ToPixels(size.y, pixelsPerUnit)), _pixelsPerUnit(pixelsPerUnit) {
    SetView(0);
}

void Painter::SetView(float angle, float scale, Vec2 offset) {
    const Vec2 centre = Vec2{static_cast<float>(_width), static_cast<float>(_height)} / (2 * _pixelsPerUnit);
    // Each call replaces the last view instead of adding to it. The map runs from pixels back to
    // shape space, hence the inverse scale and the negated angle.
    _step = PointAround({0, 0}, 1 / (scale * _pixelsPerUnit), 90 - angle);
    const Vec2 first = Vec2{0.5f, 0.5f} - (centre + offset) * _pixelsPerUnit;
    // For 100 units at 2 pixels each, `first.x` is 0.5 - 100 and the origin 50 - 99.5 / 2 = 0.25,
    // the middle of the first pixel.
    _origin = centre + _step * first.x + Vec2{-_step.y, _step.x} * first.y;
}

void Painter::Cover(const Shape& shape, float edgeWidth, bool isEased, const Brush& brush) {
    _strokes.push_back({shape, edgeWidth, isEased, brush, _origin, _step});
}

void Painter::CoverRows(const Stroke& stroke, int firstRow, int endRow, Color* rows) const {
    const Vec2 step = stroke.step;
    const float pixel = std::hypot(step.x, step.y);
    // An edge is at least a pixel wide, which is what smooths a `Fill` with its width of 0.
    const float edge = std::max(stroke.edgeWidth, pixel);
    for (int y = firstRow; y < endRow; ++y) {
        const Vec2 rowStart = stroke.origin + Vec2{-step.y, step.x} * static_cast<float>(y);
        Color* row = rows + static_cast<std::ptrdiff_t>((y - firstRow) * _width);
        for (int x = 0; x < _width;) {
            const float distance = stroke.shape.Distance(rowStart + step * static_cast<float>(x));
            // Half on the boundary, full from `edge / 2` inside, none from `edge / 2` outside.
            const float coverage = std::clamp(0.5f - distance / edge, 0.0f, 1.0f);
            // Every pixel nearer than the edge has this pixel's coverage.
            const float run = std::clamp((std::abs(distance) - edge / 2) / pixel, 0.0f, static_cast<float>(_width));
            // Distance changes by at most one per unit, so with `pixel` and `edge` at 0.5 a
            // distance of 10 settles the next 19 pixels too. A shape that overstates its distance
            // would lose parts here.
            const int end = std::min(_width, x + 1 + static_cast<int>(run));
            for (; coverage > 0 && x < end; ++x) {
                const Color color = stroke.brush.At(rowStart + step * static_cast<float>(x));
                Composite(row[x], color, stroke.isEased ? Smooth(coverage) : coverage);
            }
            x = end;
        }
    }
}

void Painter::Fill(const Shape& shape, const Brush& brush) {
    Cover(shape, 0, false, brush);
}

void Painter::FillSheet(const Brush& brush) {
    constexpr float FarBelow = 1e6f;
    // So far inside the shape that one distance settles a whole row.
    Fill(Shape::Above(FarBelow), brush);
}

void Painter::Blur(const Shape& shape, float softness, const Brush& brush) {
    Cover(shape, softness, true, brush);
}

void Painter::Outlined(const Shape& shape, const Brush& brush) {
    Fill(shape.Grown(inkWidth), Palette::Ink);
    Fill(shape, brush);
}

void Painter::Inked(const Shape& shape, Color color, float lip) {
    // The copy moved up by `lip` cuts the face short at the bottom, where the darker fill stays
    // visible as a strip 6 units high by default.
    const Shape face = shape & shape.Moved({0, -lip});
    Outlined(shape, Shaded(color, 0.42f));
    Fill(face, color);
    Fill(face - shape.Moved({lip * 0.2f, lip * 0.55f}), Palette::Lighter(color, 0.45f));
}

class Painter::Rows final : public RowPainting {
public:
    // The image takes its size from `_painter`, as the argument has been moved from, so `_painter`
    // must stay declared first.
    explicit Rows(Painter painter) : _painter(std::move(painter)), _image(_painter._width, _painter._height) {}

    bool PaintRows(int pixels) override {
        if (_nextRow < _painter._height) {
            // At least one band, so that each call makes progress, and whole bands only: 10000
            // pixels at width 176 are 56 rows, or 3 bands.
            const int bands = std::max(1, pixels / std::max(_painter._width, 1) / RowsABand);
            const int end = std::min(_painter._height, _nextRow + bands * RowsABand);
            // Only the rows being painted need room, the sheet's worth only when it is painted at once.
            _work.resize(std::max(_work.size(), static_cast<size_t>((end - _nextRow) * _painter._width)));
            _painter.PaintRows(_nextRow, end, _work, _image);
            _nextRow = end;
        }
        return _nextRow >= _painter._height;
    }

    // Gives the image away, so it is for one call, after `PaintRows` has returned true.
    Image Take() override { return std::move(_image); }

private:
    Painter _painter;
    std::vector<Color> _work;
    Image _image;
    int _nextRow = 0;
};

Image Painter::ToImage() const {
    std::vector<Color> work(static_cast<size_t>(_width * _height));
    Image image(_width, _height);
    PaintRows(0, _height, work, image);
    return image;
}

std::unique_ptr<RowPainting> Painter::InRows(Painter painter) {
    return std::make_unique<Rows>(std::move(painter));
}

void Painter::PaintRows(int firstRow, int endRow, std::vector<Color>& work, Image& image) const {
    const int threads = std::min(UsableProcessors(), 1 + _width * (endRow - firstRow) / PixelsAThread);
    ParallelFor((endRow - firstRow + RowsABand - 1) / RowsABand,
                [&](int band) {
                    // Bands touch separate slices of `work` and `image`, so they need no lock.
                    // `work` counts rows from `firstRow`, `image` from the top of the sheet.
                    const int first = firstRow + band * RowsABand;
                    const int end = std::min(first + RowsABand, endRow);
                    const auto count = static_cast<std::ptrdiff_t>((end - first) * _width);
                    Color* rows = work.data() + static_cast<std::ptrdiff_t>(band * RowsABand * _width);
                    std::fill_n(rows, count, Clear);
                    for (const Stroke& stroke : _strokes) {
                        CoverRows(stroke, first, end, rows);
                    }
                    Pixel* out = image.pixels.data() + static_cast<std::ptrdiff_t>(first * _width);
                    for (std::ptrdiff_t i = 0; i < count; ++i) {
                        const Color& c = rows[i];
                        out[i] = c.a > 0 ? Pixel::From({c.r / c.a, c.g / c.a, c.b / c.a, c.a}) : Pixel{};
                    }
                },
                threads);
}

SpritePtr PaintedSprite(const std::string& key, Vec2 size, float pixelsPerUnit, std::function<void(Painter&)> paint,
                        SpriteBorder border) {
    // The key alone picks the sprite, so different pictures need different keys.
    SpritePtr sprite = Cached("painted/" + key, [&] {
        // Copies its captures, because it can run long after this call has returned.
        const auto start = [=] {
            Painter painter(size, pixelsPerUnit);
            paint(painter);
            return Painter::InRows(std::move(painter));
        };
        return Sprite::PaintedInRows(ToPixels(size.x, pixelsPerUnit), ToPixels(size.y, pixelsPerUnit), start, border);
    });
    // Asked for while a screen is built, which is often long before it shows.
    Use<RenderScene>().Expect(sprite);
    return sprite;
}

} // namespace bw
