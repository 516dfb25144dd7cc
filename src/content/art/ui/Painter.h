#pragma once

#include "content/art/ui/Shape.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace bw {

/// The colour in shadow: deeper as well as darker.
Color Shaded(Color color, float amount);

/// What a shape is filled with: one colour (a `Color` converts to it) or a blend of two.
class Brush {
public:
    Brush(Color color) : _from(color), _to(color) {}
    static Brush Linear(Vec2 start, Color from, Vec2 end, Color to);
    static Brush Vertical(float top, Color from, float bottom, Color to);
    /// Eases from one colour at the `inner` radius to the other at `outer`.
    static Brush Radial(Vec2 centre, float inner, Color from, float outer, Color to);

    Color At(Vec2 point) const;

private:
    enum class Kind { Flat, Linear, Radial };

    Kind _kind = Kind::Flat;
    Color _from;
    Color _to;
    Vec2 _origin{0, 0};
    /// Linear: the change of the blend per unit. Radial: the inner and the outer radius.
    Vec2 _extent{0, 0};
};

/// Paints anti-aliased shapes, back to front, onto a transparent sheet. Positions are in the sheet's own units with
/// the origin at the top left, whatever its size in pixels. What is painted is only noted until `ToImage`, which fills
/// bands of rows on all the processors at once: every pixel gets the same strokes in the same order, so the picture
/// does not depend on how many there are.
///
///     Painter p({100, 100}, 2);
///     p.Inked(Shape::Star({50, 52}, 5, 44, 22), Palette::Brass);
///     p.Fill(Shape::Circle({42, 40}, 4), Palette::White);
class Painter {
public:
    Painter(Vec2 size, float pixelsPerUnit);

    /// The width of the outline that `Outlined` and `Inked` draw.
    float inkWidth = 4.5f;

    void Fill(const Shape& shape, const Brush& brush);
    void FillSheet(const Brush& brush);
    /// Fills the shape with an edge that fades over `softness` units: glows and soft shadows.
    void Blur(const Shape& shape, float softness, const Brush& brush);
    /// Fills the shape inside an ink outline.
    void Outlined(const Shape& shape, const Brush& brush);
    /// The house style: an ink outline, a darker lip along the bottom and a light rim along the top.
    void Inked(const Shape& shape, Color color, float lip = 6);

    /// Turns and scales what is painted from now on about the sheet's centre, then moves it.
    void SetView(float angle, float scale = 1, Vec2 offset = {0, 0});

    Image ToImage() const;
    /// Paints the sheet some rows at a time instead, to the same pixels.
    static std::unique_ptr<RowPainting> InRows(Painter painter);

private:
    class Rows;

    struct Stroke {
        Shape shape;
        float edgeWidth;
        bool isEased;
        Brush brush;
        /// The view when it was painted: where the first pixel's centre lies in shape space, and the step to the next
        /// pixel of a row.
        Vec2 origin;
        Vec2 step;
    };

    void Cover(const Shape& shape, float edgeWidth, bool isEased, const Brush& brush);
    /// Onto `rows`, those rows premultiplied by alpha, top row first.
    void CoverRows(const Stroke& stroke, int firstRow, int endRow, Color* rows) const;
    /// Paints the rows from `firstRow`, which starts a band, to `endRow` into `image`, on all the processors. `work`
    /// has room for those rows.
    void PaintRows(int firstRow, int endRow, std::vector<Color>& work, Image& image) const;

    int _width;
    int _height;
    float _pixelsPerUnit;
    Vec2 _origin;
    Vec2 _step;
    std::vector<Stroke> _strokes;
};

/// The game's one sprite of that key. `paint` runs when it is first drawn, or ahead of that, so it captures by value.
SpritePtr PaintedSprite(const std::string& key, Vec2 size, float pixelsPerUnit, std::function<void(Painter&)> paint,
                        SpriteBorder border = {});

} // namespace bw
