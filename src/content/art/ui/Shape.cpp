/*
 * Builds shapes as functions from a point to a signed distance: negative inside, zero on the
 * boundary, positive outside. Makers capture their numbers by value, and the methods and operators
 * wrap copies of other shapes, so temporaries can be combined. Angles are in degrees clockwise
 * from straight up, and y grows downwards. A distance must not change faster than the point moves,
 * as the painter skips pixels by it.
 */
#include "content/art/ui/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bw {
namespace {

float SquaredDistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const Vec2 from = point - a;
    const float span = along.x * along.x + along.y * along.y;
    // A segment of no length counts as its point `a`. From (0, 0) to (10, 0), the point (13, 4)
    // has t clamped to 1 and gives 3 * 3 + 4 * 4 = 25.
    const float t = span > 0 ? std::clamp((from.x * along.x + from.y * along.y) / span, 0.0f, 1.0f) : 0;
    const Vec2 gap = from - along * t;
    return gap.x * gap.x + gap.y * gap.y;
}

/// The half plane that lies clockwise of a ray from `centre`.
float DistanceBehindRay(Vec2 fromCentre, Vec2 ray) {
    // Negative on the clockwise side, and a true distance because the callers pass unit rays.
    return fromCentre.x * ray.y - fromCentre.y * ray.x;
}

} // namespace

Vec2 PointAround(Vec2 centre, float radius, float angle) {
    return centre + Vec2{std::sin(angle * Deg2Rad), -std::cos(angle * Deg2Rad)} * radius;
}

Shape Shape::Circle(Vec2 centre, float radius) {
    return Shape([=](Vec2 p) { return glm::length(p - centre) - radius; });
}

Shape Shape::Ellipse(Vec2 centre, Vec2 radii) {
    // A polygon keeps distances true, which stretching a circle would not. For a circle of radius
    // 50 the flat sides cut in by at most 0.24 units.
    constexpr int Corners = 32;
    std::vector<Vec2> points;
    for (int i = 0; i < Corners; ++i) {
        const Vec2 unit = PointAround({0, 0}, 1, 360.0f * static_cast<float>(i) / Corners);
        points.push_back(centre + Vec2{unit.x * radii.x, unit.y * radii.y});
    }
    return Polygon(std::move(points));
}

Shape Shape::Box(Vec2 centre, Vec2 size, float cornerRadius) {
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    return Shape([=](Vec2 p) {
        // Measures from a box smaller by `radius` on each side, then grows it back, which rounds
        // the corners: for 20 by 20 with radius 4, the corner gives 5.66 - 4 and so lies outside.
        const float x = std::abs(p.x - centre.x) - size.x / 2 + radius;
        const float y = std::abs(p.y - centre.y) - size.y / 2 + radius;
        return glm::length(Vec2{std::max(x, 0.0f), std::max(y, 0.0f)}) + std::min(std::max(x, y), 0.0f) - radius;
    });
}

Shape Shape::Ring(Vec2 centre, float radius, float width) {
    return Circle(centre, radius).Edge(width);
}

Shape Shape::Sector(Vec2 centre, float inner, float outer, float fromAngle, float toAngle) {
    const Vec2 first = PointAround({0, 0}, 1, fromAngle);
    const Vec2 last = PointAround({0, 0}, 1, toAngle);
    const bool isWide = toAngle - fromAngle > 180;
    return Shape([=](Vec2 p) {
        const Vec2 v = p - centre;
        const float a = DistanceBehindRay(v, first);
        const float b = -DistanceBehindRay(v, last);
        // With `inner` 0 the inner bound is left out, as it would be 0 at the centre and leave a
        // spot there.
        const float band =
            inner > 0 ? std::max(inner - glm::length(v), glm::length(v) - outer) : glm::length(v) - outer;
        // Up to 180 degrees a point must pass both rays, beyond that either will do. From 0 to
        // 270, direction 200 fails `a` but passes `b`, so it is inside.
        return std::max(band, isWide ? std::min(a, b) : std::max(a, b));
    });
}

Shape Shape::Arc(Vec2 centre, float radius, float fromAngle, float toAngle, float width) {
    const float half = width / 2;
    const Vec2 first = PointAround(centre, radius, fromAngle);
    const Vec2 last = PointAround(centre, radius, toAngle);
    const Shape wedge = Sector(centre, 0, std::numeric_limits<float>::max(), fromAngle, toAngle);
    return Shape([=](Vec2 p) {
        if (wedge.Distance(p) < 0) {
            return std::abs(glm::length(p - centre) - radius) - half;
        }
        // Past the ends, the distance to the nearer end point gives round caps.
        return std::min(glm::length(p - first), glm::length(p - last)) - half;
    });
}

Shape Shape::Line(std::vector<Vec2> points, float width) {
    return Shape([points = std::move(points), width](Vec2 p) {
        float nearest = std::numeric_limits<float>::max();
        for (size_t i = 1; i < points.size(); ++i) {
            nearest = std::min(nearest, SquaredDistanceToSegment(p, points[i - 1], points[i]));
        }
        // One root after the loop serves all the segments. With fewer than two points the distance
        // stays huge and nothing is drawn.
        return std::sqrt(nearest) - width / 2;
    });
}

Shape Shape::Polygon(std::vector<Vec2> points) {
    return Shape([points = std::move(points)](Vec2 p) {
        float nearest = std::numeric_limits<float>::max();
        bool isInside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vec2 a = points[i];
            const Vec2 b = points[j];
            nearest = std::min(nearest, SquaredDistanceToSegment(p, a, b));
            // Counts the edges to the right of `p`, so areas that overlap can cancel into holes.
            // The first test also rules out level edges, which would divide by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
                isInside = !isInside;
            }
        }
        return isInside ? -std::sqrt(nearest) : std::sqrt(nearest);
    });
}

Shape Shape::Star(Vec2 centre, int tips, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < tips * 2; ++i) {
        const float angle = 180.0f * static_cast<float>(i) / static_cast<float>(tips);
        points.push_back(PointAround(centre, i % 2 == 0 ? outer : inner, angle));
    }
    return Polygon(std::move(points));
}

Shape Shape::Above(float y) {
    return Shape([y](Vec2 p) { return p.y - y; });
}

Shape Shape::LeftOf(float x) {
    return Shape([x](Vec2 p) { return p.x - x; });
}

Shape Shape::Grown(float amount) const {
    return Shape([*this, amount](Vec2 p) { return Distance(p) - amount; });
}

Shape Shape::Edge(float width) const {
    return Shape([*this, width](Vec2 p) { return std::abs(Distance(p)) - width / 2; });
}

Shape Shape::Moved(Vec2 offset) const {
    return Shape([*this, offset](Vec2 p) { return Distance(p - offset); });
}

Shape Shape::Turned(float angle, Vec2 pivot) const {
    const float c = std::cos(angle * Deg2Rad);
    const float s = std::sin(angle * Deg2Rad);
    return Shape([*this, c, s, pivot](Vec2 p) {
        const Vec2 v = p - pivot;
        // Turns the point back, which turns the shape clockwise.
        return Distance(pivot + Vec2{v.x * c + v.y * s, v.y * c - v.x * s});
    });
}

Shape Shape::Scaled(float factor, Vec2 pivot) const {
    // Multiplying returns the distance to outer units: a circle of radius 6 doubled, seen from 20
    // away, gives (10 - 6) * 2 = 8. `factor` must be above zero.
    return Shape([*this, factor, pivot](Vec2 p) { return Distance(pivot + (p - pivot) / factor) * factor; });
}

Shape Shape::Mirrored(float x) const {
    // The original stays, joined by its reflection: with `x` 50, a point at 70 also asks at 30.
    return Shape([*this, x](Vec2 p) { return std::min(Distance(p), Distance({2 * x - p.x, p.y})); });
}

Shape operator|(const Shape& a, const Shape& b) {
    return Shape([a, b](Vec2 p) { return std::min(a.Distance(p), b.Distance(p)); });
}

Shape operator&(const Shape& a, const Shape& b) {
    return Shape([a, b](Vec2 p) { return std::max(a.Distance(p), b.Distance(p)); });
}

Shape operator-(const Shape& a, const Shape& b) {
    // Negating `b` swaps its inside and outside, so what is left is in `a` but not in `b`.
    return Shape([a, b](Vec2 p) { return std::max(a.Distance(p), -b.Distance(p)); });
}

} // namespace bw
