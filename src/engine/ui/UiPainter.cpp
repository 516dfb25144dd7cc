/*
 * Turns shapes in an element's own space into clipped polygons on a draw list. Rectangles and
 * nine-slices come down to `AddPolygon`, which moves the corners to world space, colours them and
 * cuts them by the planes of each mask, from the innermost outwards. The masks form a chain of
 * plain pointers through `outer`, so an outer one must outlive the painters that reach it.
 */
#include "engine/ui/UiPainter.h"

#include "engine/render/Sprite.h"

#include <limits>

namespace bw {
namespace {

/// A convex shape on the stack. Each cut adds at most one corner, so this is room for many nested masks.
struct Polygon {
    static constexpr std::size_t Capacity = 16;

    std::array<QuadVertex, Capacity> corners;
    std::size_t count = 0;

    void Add(const QuadVertex& corner) {
        // Corners beyond the capacity are dropped, not written past the array.
        if (count < Capacity) {
            corners[count++] = corner;
        }
    }
    std::span<const QuadVertex> Corners() const { return {corners.data(), count}; }
};

// Keeps the part of the shape on the plane's non-negative side. Walking the edges in order keeps
// the corners in order too, so the result can be cut again by the next plane.
void Cut(Polygon& polygon, const Vec4& plane) {
    const auto side = [&plane](const QuadVertex& corner) { return glm::dot(plane, Vec4(corner.position, 1)); };
    if (std::ranges::all_of(polygon.Corners(), [&side](const QuadVertex& corner) { return side(corner) >= 0; })) {
        return;
    }
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const QuadVertex& from = polygon.corners[i];
        const QuadVertex& to = polygon.corners[(i + 1) % polygon.count];
        if (side(from) >= 0) {
            kept.Add(from);
        }
        if ((side(from) >= 0) != (side(to) >= 0)) {
            // The two sides differ in sign, so the divisor is not zero: 3 and -1 give t = 3 / 4,
            // and position, uv and colour are all taken at that point of the edge.
            const float t = side(from) / (side(from) - side(to));
            kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
    }
    polygon = kept;
}

} // namespace

UiClip::UiClip(const Rect& local, const Mat4& matrix, const UiClip* outerClip) : outer(outerClip) {
    const std::array<Vec3, 4> corners{matrix * Vec4(local.min, 0, 1), matrix * Vec4(local.max.x, local.min.y, 0, 1),
                                      matrix * Vec4(local.max, 0, 1), matrix * Vec4(local.min.x, local.max.y, 0, 1)};
    Bounds box{corners[0], corners[0]};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The edge leaving a corner is the normal of the plane through that corner. In a rectangle
        // this plane runs along the neighbouring side, so the four planes together enclose it.
        const Vec3 inward = corners[(i + 1) % corners.size()] - corners[i];
        const bool isEmpty = inward == Vec3();
        // An edge without length gives a zero normal, so the last component alone decides: at -1
        // every point counts as outside, and a mask with no width or height shows nothing.
        planes[i] = Vec4(inward, isEmpty ? -1 : -glm::dot(inward, corners[i]));
        box.Include(corners[i]);
    }
    screenBox = {box.min, box.max};
    if (outer) {
        screenBox = {glm::max(screenBox.min, outer->screenBox.min), glm::min(screenBox.max, outer->screenBox.max)};
    }
}

void UiPainter::AddRect(const QuadStyle& style, const Rect& area, const Rect& uv, Color color) const {
    // This also drops the empty cells that `AddSliced` makes where a border is 0 or the middle has
    // no room.
    if (area.max.x <= area.min.x || area.max.y <= area.min.y) {
        return;
    }
    AddPolygon(style, Quad{{{{area.min, 0}, uv.min, color},
                            {{area.max.x, area.min.y, 0}, {uv.max.x, uv.min.y}, color},
                            {{area.max, 0}, uv.max, color},
                            {{area.min.x, area.max.y, 0}, {uv.min.x, uv.max.y}, color}}});
}

void UiPainter::AddPolygon(QuadStyle style, std::span<const QuadVertex> corners) const {
    Polygon polygon;
    for (const QuadVertex& corner : corners) {
        const Color color = isSilhouette ? Color().WithAlpha(corner.color.a) : corner.color;
        // The mask planes are in world space, so the corners must be moved there before they are
        // cut.
        polygon.Add({matrix * Vec4(corner.position, 1), corner.uv, color * tint});
    }
    for (const UiClip* mask = clip; mask; mask = mask->outer) {
        for (const Vec4& plane : mask->planes) {
            Cut(polygon, plane);
        }
    }
    // A shape cut away entirely, or down to a point or a line of two corners, is not sent on.
    if (polygon.count >= 3) {
        style.grey = std::max(style.grey, grey);
        style.silhouette |= isSilhouette;
        list->AddPolygon(style, polygon.Corners());
    }
}

void UiPainter::AddSliced(const Sprite& sprite, const Rect& area, float borderScale, Color color) const {
    const SpriteBorder& border = sprite.Border();
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    // Both axes shrink alike when one is short of room, so that round corners stay round.
    const Vec2 room = area.Size() / glm::max(low + high, Vec2(std::numeric_limits<float>::epsilon()));
    // Borders of 20 and 20 pixels across an area 30 wide leave room for 30 / 40 = 0.75, so a
    // `borderScale` of 1 falls to 0.75 on both axes. An axis without borders is divided by a tiny
    // number and sets no practical limit.
    const float scale = std::min({borderScale, room.x, room.y});

    const std::array<Vec2, 4> lines{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array<Vec2, 4> uvs{Vec2(0), low / sprite.Size(), 1.0F - high / sprite.Size(), Vec2(1)};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [row, column](const std::array<Vec2, 4>& grid) {
                return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            AddRect({.sprite = &sprite}, cell(lines), cell(uvs), color);
        }
    }
}

} // namespace bw
