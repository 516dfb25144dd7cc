#pragma once

#include "engine/math/Math.h"

#include <functional>
#include <vector>

namespace bw {

/// A flat figure for the `Painter`, held as its signed distance (negative inside), so that it can be grown, outlined
/// and combined. The y axis points down; angles are degrees clockwise from straight up.
class Shape {
public:
    static Shape Circle(Vec2 centre, float radius);
    static Shape Ellipse(Vec2 centre, Vec2 radii);
    static Shape Box(Vec2 centre, Vec2 size, float cornerRadius = 0);
    static Shape Ring(Vec2 centre, float radius, float width);
    /// A slice of a disc, or of a ring when `inner` is above zero.
    static Shape Sector(Vec2 centre, float inner, float outer, float fromAngle, float toAngle);
    /// A curved stroke with round ends.
    static Shape Arc(Vec2 centre, float radius, float fromAngle, float toAngle, float width);
    /// A stroke through the points, with round ends and joins.
    static Shape Line(std::vector<Vec2> points, float width);
    static Shape Polygon(std::vector<Vec2> points);
    static Shape Star(Vec2 centre, int tips, float outer, float inner);
    /// Everything above, or to the left of, a line: for cutting other shapes.
    static Shape Above(float y);
    static Shape LeftOf(float x);

    /// Larger on every side, with rounded corners; smaller for a negative amount.
    Shape Grown(float amount) const;
    /// A stroke centred on the edge.
    Shape Edge(float width) const;
    Shape Moved(Vec2 offset) const;
    Shape Turned(float angle, Vec2 pivot) const;
    Shape Scaled(float factor, Vec2 pivot) const;
    /// Together with its mirror image across the vertical line at `x`.
    Shape Mirrored(float x) const;

    friend Shape operator|(const Shape& a, const Shape& b);
    friend Shape operator&(const Shape& a, const Shape& b);
    friend Shape operator-(const Shape& a, const Shape& b);

    /// Never further from zero than the true distance to the edge, which lets the painter leap over whole runs.
    float Distance(Vec2 point) const { return _distance(point); }

private:
    explicit Shape(std::function<float(Vec2)> distance) : _distance(std::move(distance)) {}

    std::function<float(Vec2)> _distance;
};

/// The point `radius` away from `centre`, `angle` degrees clockwise from straight up, with y pointing down.
Vec2 PointAround(Vec2 centre, float radius, float angle);

} // namespace bw
