/*
 * Builds meshes by appending vertices and triangles under a current brush, which holds the paint,
 * the side count and the transform. Round shapes become a profile that `Spin` turns about y, and
 * boxes and pipes become stacked rings; `Skin` joins neighbouring rings and `Cap` closes the ends.
 * `Under` places a shape by changing the brush for the length of a callback and then restoring it.
 * A builder with a side divisor draws coarser round shapes that stay inside the fine ones, and
 * records in `_departure` the furthest they stray from them.
 */
#include "content/art/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace bw {

namespace {

using Outline = MeshBuilder::Outline;

constexpr float FullTurn = 2 * Pi;
// The shortest edge that counts as an edge. `Face` compares an area with its square.
constexpr float Tiny = 1e-6f;
/// A lathe keeps a rim sharp where its profile turns by more than this.
constexpr float RimDegrees = 40;
// The cosine of 180 degrees is -1, so `Spin` blends the normals of any two edges that do not fold
// straight back. `Spin` also takes this value as the sign that a profile's ends on the axis are
// round poles.
constexpr float NeverCrease = 180;

/// A frame at `origin` whose y runs along `along` and whose x is level.
Mat4 FrameAlong(Vec3 origin, Vec3 along) {
    // Falls back to straight up when `along` has no length, so that coinciding end points still
    // give a usable frame. Near the vertical the cross product below would vanish, so x is then
    // fixed.
    const Vec3 y = glm::length(along) > Tiny ? glm::normalize(along) : Vec3(0, 1, 0);
    const Vec3 x = std::abs(y.y) > 0.9999f ? Vec3(1, 0, 0) : glm::normalize(glm::cross(Vec3(0, 1, 0), y));
    return {Vec4(x, 0), Vec4(y, 0), Vec4(glm::cross(x, y), 0), Vec4(origin, 1)};
}

// Positive when `b` lies counter-clockwise from `a`, and zero when they are parallel.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Positive for a counter-clockwise outline: the corners (0,0), (1,0), (1,1), (0,1) give 1, and the
// reverse order gives -1.
float SignedArea(const Outline& outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    return area / 2;
}

/// The outward normal of an edge of a counter-clockwise outline.
Vec2 EdgeNormal(Vec2 from, Vec2 to) {
    // The two points must differ, as a zero vector cannot be normalized; callers drop repeated
    // points first. The edge from (0,0) to (1,0) gives (0,-1), which is outside when the shape
    // lies above it.
    return glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

/// Part of an ellipse as a lathe profile, between two latitudes in degrees.
void AppendArc(Outline& profile, Vec2 center, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float latitude = glm::radians(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        const float reach = std::cos(latitude);
        // Snaps a tiny cosine to exactly 0, so that a pole lies on the axis. `Spin` tests for x ==
        // 0 there, and a ring at the pole then shrinks to one point.
        profile.push_back(center + radius * Vec2(std::abs(reach) < 1e-4f ? 0 : reach, std::sin(latitude)));
    }
}

Outline Inset(const Outline& outline, float distance) {
    Outline inset;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = EdgeNormal(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = EdgeNormal(outline[i], outline[(i + 1) % count]);
        // The floor keeps the mitre of a needle-sharp corner from shooting through the shape.
        inset.push_back(outline[i] - (before + after) * distance / std::max(1 + glm::dot(before, after), 0.3f));
    }
    return inset;
}

/// Cuts a counter-clockwise outline into triangles by clipping ears.
std::vector<std::array<std::size_t, 3>> Triangulate(const Outline& outline) {
    // Indices into `outline` of the corners not yet cut off. The triangles keep these indices, so
    // that callers can apply them to any ring made from the same outline.
    std::vector<std::size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto corner = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](std::array<std::size_t, 3> ear) {
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        // An ear turns left by more than rounding error, and no other remaining corner lies in it
        // or on its edge.
        return Cross(b - a, c - b) > Tiny && std::ranges::none_of(left, [&](std::size_t other) {
                   const Vec2 p = outline[other];
                   return std::ranges::find(ear, other) == ear.end() && Cross(b - a, p - a) >= 0 &&
                          Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
               });
    };
    std::vector<std::array<std::size_t, 3>> triangles;
    while (left.size() >= 3) {
        std::size_t i = 0;
        // Stops at the last corner even if that is no ear, so each round removes one corner and
        // the loop ends. An outline of n corners gives n - 2 triangles.
        while (i + 1 < left.size() && !isEar(corner(i))) {
            ++i;
        }
        triangles.push_back(corner(i));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return triangles;
}

using Facet = std::array<Vec3, 3>;

std::vector<Facet> Icosahedron() {
    // Ten points around the middle, the even ones above and the odd ones below. The index wraps,
    // so `belt(10)` is `belt(0)`.
    const auto belt = [](int i) {
        const float angle = FullTurn * static_cast<float>(i % 10) / 10;
        return glm::normalize(Vec3(std::sin(angle), i % 2 == 0 ? 0.5f : -0.5f, std::cos(angle)));
    };
    std::vector<Facet> facets;
    // Each step covers a fifth of the turn with one facet at the top, two in the belt and one at
    // the bottom, 20 in all.
    for (int i = 0; i < 10; i += 2) {
        facets.push_back({Vec3(0, 1, 0), belt(i), belt(i + 2)});
        facets.push_back({belt(i), belt(i + 1), belt(i + 2)});
        facets.push_back({belt(i + 1), belt(i + 3), belt(i + 2)});
        facets.push_back({Vec3(0, -1, 0), belt(i + 3), belt(i + 1)});
    }
    return facets;
}

std::vector<Facet> Subdivided(const std::vector<Facet>& facets) {
    std::vector<Facet> finer;
    for (const auto& [a, b, c] : facets) {
        // Pushes the middles of the edges out to the unit sphere. Two facets that share an edge
        // work out the same point for it, so no gap opens. Each pass makes four facets out of one:
        // 20, 80, 320.
        const Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
        finer.insert(finer.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
    }
    return finer;
}

/// A bumpy function of direction in [-1, 1]; facets that share a corner get the same value and stay joined.
float Bumps(Vec3 direction, int seed) {
    // The remainder keeps the phase small enough for a float to hold the fraction that matters.
    // Seeds 1 and 1001 therefore give the same bumps.
    const auto phase = static_cast<float>(seed % 1000);
    return std::sin(glm::dot(direction, Vec3(7.1f, 11.3f, 5.7f)) + phase * 1.7f) *
           std::cos(glm::dot(direction, Vec3(-9.2f, 4.1f, 8.3f)) + phase * 2.9f);
}

/// The rings of a box with cut edges: each corner is an arc through `around` directions, stacked by `latitudes`.
/// Both hold (cos, sin) pairs.
struct BoxRings {
    std::vector<std::vector<Vec3>> points, normals;

    BoxRings(Vec3 center, Vec3 size, float radius, const Outline& around, const Outline& latitudes) {
        // Just under half the shortest side, so that the core stays larger than zero and the rings
        // cannot fold over.
        radius = std::min(radius, 0.499f * std::min({size.x, size.y, size.z}));
        const Vec3 core = size / 2.0f - radius;
        for (std::size_t level = 0; level < latitudes.size(); ++level) {
            points.emplace_back();
            normals.emplace_back();
            // The first half of `latitudes` belongs to the bottom corners and the second half to
            // the top ones, so the list must run upwards and have an even length.
            const float y = level < latitudes.size() / 2 ? -core.y : core.y;
            Vec2 corner(1, 1);
            Outline arc = around;
            // Turns the arc and the corner by a quarter at a time. With two directions a ring has
            // 8 points, with three it has 12. At latitude (0,-1) or (0,1) the points of one corner
            // coincide, which leaves a plain rectangle for the cap.
            for (int side = 0; side < 4; ++side) {
                for (Vec2& step : arc) {
                    const Vec3 normal(step.y * latitudes[level].x, latitudes[level].y, step.x * latitudes[level].x);
                    points.back().push_back(center + Vec3(corner.y * core.x, y, corner.x * core.z) + normal * radius);
                    normals.back().push_back(normal);
                    step = {-step.y, step.x};
                }
                corner = {-corner.y, corner.x};
            }
        }
    }
};

} // namespace

MeshBuilder& MeshBuilder::Paint(Color color) {
    return Metal(color, 0);
}

// Also clears the glow, so a glowing brush turns ordinary with the next `Paint` or `Metal`.
MeshBuilder& MeshBuilder::Metal(Color color, float gloss) {
    _brush.color = color;
    _brush.gloss = gloss;
    _brush.glow = 0;
    return *this;
}

MeshBuilder& MeshBuilder::Glow(Color color, float strength) {
    // Must come before the strength is set, since `Paint` resets it to 0.
    Paint(color);
    _brush.glow = strength;
    return *this;
}

// Matters only for surfaces that hand normals to `Skin`. The sides of a plain box are flat either
// way.
MeshBuilder& MeshBuilder::Flat() {
    _brush.smooth = false;
    return *this;
}

MeshBuilder& MeshBuilder::Smooth() {
    _brush.smooth = true;
    return *this;
}

MeshBuilder::MeshBuilder(float sideDivisor, int leastSides)
    : _sideDivisor(std::max(sideDivisor, 1.0F)), _leastSides(std::max(leastSides, 3)) {
    // Passes the brush's starting side count through the divisor, which would otherwise apply only
    // after a first call to `Sides`.
    Sides(_brush.sides);
}

// Appends an arc with the brush's own number of steps and returns how far it strays from the fine
// arc, or 0 if the two have the same number. For a quarter circle with 2 steps in place of 4, the
// inset is cos(11.25°) = 0.981 and the result 1 - 0.981 * cos(22.5°) = 0.094 of the radius.
float MeshBuilder::Arc(Outline& profile, Vec2 center, float radius, float from, float to, int (*steps)(int)) const {
    const int own = steps(_brush.sides);
    const int fine = steps(FineSides());
    const float halfStep = glm::radians(std::abs(to - from)) / 2;
    // As with rings: inside the circle through the middles of the fine arc's steps.
    const float inset = own < fine ? std::cos(halfStep / static_cast<float>(fine)) : 1;
    AppendArc(profile, center, radius * inset, from, to, own);
    return own < fine ? radius * (1 - inset * std::cos(halfStep / static_cast<float>(own))) : 0;
}

// The side count that the coarse one stands for, worked back from the rounded number and not from
// the one asked for: 15 sides with a divisor of 2 become 7, which stand for 14.
int MeshBuilder::FineSides() const {
    return _brush.sides < _brush.askedSides
               ? static_cast<int>(std::lround(static_cast<float>(_brush.sides) * _sideDivisor))
               : _brush.sides;
}

// A factor on the radius, 1 when the side count was not reduced. Standing for 16 sides it is
// cos(11.25°) = 0.981.
float MeshBuilder::CoarseInset() const {
    // A polygon holds the circle through its edges' middles, so a coarser one drawn inside that circle stays inside
    // the fine one, and does not shade it.
    return _brush.sides < _brush.askedSides ? std::cos(FullTurn / 2 / static_cast<float>(FineSides())) : 1;
}

// The gap for a radius of 1, so callers multiply it by their own. For 8 sides in place of 16 it is
// 0.094.
float MeshBuilder::RingDeparture() const {
    // The coarse ring's edges' middles are the nearest it comes to the centre; the fine ring reaches out to 1.
    return _brush.sides < FineSides() ? 1 - CoarseInset() * std::cos(FullTurn / 2 / static_cast<float>(_brush.sides))
                                      : 0;
}

// Keeps the largest departure so far, in the builder's outermost space. The distance is stretched
// by the longer of the transformed x and z axes; y counts only where the surface also strays along
// it, as round ends and pipes do.
void MeshBuilder::Depart(float distance, bool acrossY) {
    if (distance <= 0) {
        return;
    }
    const glm::mat3 linear(_brush.matrix);
    float stretch = std::max(glm::length(linear[0]), glm::length(linear[2]));
    if (acrossY) {
        stretch = std::max(stretch, glm::length(linear[1]));
    }
    _departure = std::max(_departure, distance * stretch);
}

MeshBuilder& MeshBuilder::Sides(int sides) {
    // Keeps the count before division, which is how the other methods tell whether the brush was
    // made coarser.
    _brush.askedSides = std::max(sides, 3);
    // A little over the quotient, so that rounding errors do not take a side off an exact one.
    _brush.sides =
        std::max({static_cast<int>(static_cast<float>(sides) / _sideDivisor + 1e-4F), std::min(sides, _leastSides), 3});
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, float chamfer) {
    if (chamfer <= 0) {
        return Taper(center, size, {1, 1});
    }
    // Four rings: the bottom rectangle, the foot and head of the walls, and the top rectangle. No
    // normals go to `Skin`, so the cut edges stay crisp.
    const BoxRings rings(center, size, chamfer, {{1, 0}, {0, 1}}, {{0, -1}, {1, 0}, {1, 0}, {0, 1}});
    for (std::size_t i = 0; i + 1 < rings.points.size(); ++i) {
        Skin(rings.points[i], rings.points[i + 1]);
    }
    Cap(rings.points.front(), false);
    Cap(rings.points.back(), true);
    return *this;
}

MeshBuilder& MeshBuilder::RoundBox(Vec3 center, Vec3 size, float radius) {
    constexpr float Half = 0.70710678f;
    // Unlike `Box`, this passes the normals on, so the shading runs smoothly around edges and
    // corners while the brush is smooth.
    const BoxRings rings(center, size, radius, {{1, 0}, {Half, Half}, {0, 1}},
                         {{0, -1}, {Half, -Half}, {1, 0}, {1, 0}, {Half, Half}, {0, 1}});
    for (std::size_t i = 0; i + 1 < rings.points.size(); ++i) {
        Skin(rings.points[i], rings.points[i + 1], rings.normals[i], rings.normals[i + 1]);
    }
    Cap(rings.points.front(), false);
    Cap(rings.points.back(), true);
    return *this;
}

MeshBuilder& MeshBuilder::Taper(Vec3 center, Vec3 size, Vec2 topScale, Vec2 topShift) {
    Ring bottom, top;
    // Goes round in the same sense as the rings of `Spin`, as `Skin` and `Cap` rely on it to face
    // outwards.
    for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
        const Vec2 low = corner * Vec2(size.x, size.z) / 2.0f;
        // A `topScale` of 0 in both directions makes a pyramid: the top ring shrinks to a point
        // and its cap is dropped.
        const Vec2 high = low * topScale + topShift;
        bottom.push_back(center + Vec3(low.x, -size.y / 2, low.y));
        top.push_back(center + Vec3(high.x, size.y / 2, high.y));
    }
    Skin(bottom, top);
    Cap(bottom, false);
    Cap(top, true);
    return *this;
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section) {
    // The frame sits halfway with its y along the beam, so the box in it is centred and its height
    // is the distance.
    return Under(FrameAlong((from + to) / 2.0f, to - from), [&] {
        Box({}, {section.x, glm::distance(from, to), section.y});
    });
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 base, float radius, float height) {
    return Cone(base, radius, height, radius);
}

MeshBuilder& MeshBuilder::Cone(Vec3 base, float radius, float height, float topRadius) {
    return Tube(base, base + Vec3(0, height, 0), radius, topRadius);
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, Vec3 axis, float radius, float thickness, float chamfer) {
    const float half = thickness / 2;
    // At the limit the two middle points of the profile coincide, and with no chamfer the outer
    // pairs do. `Spin` drops such repeats, so both extremes work.
    chamfer = std::min(chamfer, half);
    return Lathe(
        center, axis,
        {{radius - chamfer, -half}, {radius, chamfer - half}, {radius, half - chamfer}, {radius - chamfer, half}});
}

// The profile holds pairs of radius and height, here one slanted edge from `from` to `to`. `Spin`
// adds the caps, and an end of radius 0 comes to a point.
MeshBuilder& MeshBuilder::Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    return Under(FrameAlong(from, to - from), [&] {
        Spin({{fromRadius, 0}, {toRadius, glm::distance(from, to)}}, false, 0);
    });
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    constexpr auto Steps = [](int sides) { return std::max(2, sides / 4); };
    Outline profile;
    // The lower arc must be appended first, so that the profile runs from pole to pole. The wall
    // is the edge between the end of this arc and the start of the next. If both ends coincide,
    // the two halves meet as a ball.
    const float lower = Arc(profile, {0, 0}, fromRadius, -90, 0, Steps);
    const float departure = std::max(lower, Arc(profile, {0, glm::distance(from, to)}, toRadius, 0, 90, Steps));
    return Under(FrameAlong(from, to - from), [&] { Spin(profile, false, NeverCrease, departure); });
}

MeshBuilder& MeshBuilder::Pipe(const std::vector<Vec3>& points, float radius) {
    if (points.size() < 2) {
        return *this;
    }
    // Counts y too, because a pipe may run in any direction.
    Depart(radius * RingDeparture(), true);
    Vec3 side(FrameAlong({}, points[1] - points[0])[0]);
    Ring last, lastNormals;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction between the two neighbours, or along the single segment at an end, so a
        // bend is shared by both sides of its ring. Points next but one to each other must differ,
        // or there is no direction to normalize.
        const Vec3 along = glm::normalize(points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]);
        // Carrying the side vector from ring to ring keeps the pipe from twisting.
        side = glm::normalize(side - along * glm::dot(side, along));
        Ring ring, normals;
        for (int k = 0; k < _brush.sides; ++k) {
            const float angle = FullTurn * static_cast<float>(k) / static_cast<float>(_brush.sides);
            normals.push_back(side * std::sin(angle) + glm::cross(side, along) * std::cos(angle));
            // Only the positions are drawn in by the inset; the normals keep their unit length.
            ring.push_back(points[i] + normals.back() * (radius * CoarseInset()));
        }
        if (i == 0) {
            Cap(ring, false);
        } else {
            Skin(last, ring, lastNormals, normals);
        }
        last = std::move(ring);
        lastNormals = std::move(normals);
    }
    Cap(last, true);
    return *this;
}

MeshBuilder& MeshBuilder::Lathe(Vec3 origin, Vec3 axis, const Outline& profile) {
    // Profile points are pairs of distance from the axis and height along it. Either order will
    // do, since `Spin` turns the profile round where needed.
    return Under(FrameAlong(origin, axis), [&] { Spin(profile, false, RimDegrees); });
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, Vec3 axis, float radius, float tubeRadius) {
    Outline profile;
    const float departure =
        Arc(profile, {radius, 0}, tubeRadius, 0, 360, [](int sides) { return std::clamp(sides / 2, 4, 8); });
    // Rounding leaves the end of the full circle slightly off its start. `Spin` needs the two to
    // be equal for a closed profile, or the wrapped edges would not meet.
    profile.back() = profile.front();
    return Under(FrameAlong(center, axis), [&] { Spin(profile, true, NeverCrease, departure); });
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii) {
    Outline profile;
    const float departure = Arc(profile, {0, 0}, 1, -90, 90, [](int sides) { return std::max(3, sides * 3 / 5); });
    // Spins a unit ball and lets the transform stretch it, which also corrects the normals. A
    // radius of 0 leaves nothing to draw, as `Under` skips a flattened space.
    return At(center, {}, radii, [&] { Spin(profile, false, NeverCrease, departure); });
}

MeshBuilder& MeshBuilder::Dome(Vec3 base, Vec3 radii) {
    Outline profile;
    // Half of the arc in `Ellipsoid`. It starts at full radius, so `Spin` closes the base with a
    // flat cap.
    const float departure = Arc(profile, {0, 0}, 1, 0, 90, [](int sides) { return std::max(2, sides * 3 / 10); });
    return At(base, {}, radii, [&] { Spin(profile, false, NeverCrease, departure); });
}

MeshBuilder& MeshBuilder::Icosphere(Vec3 center, Vec3 radii, int detail, float roughness, int seed) {
    std::vector<Facet> facets = Icosahedron();
    for (int i = 0; i < detail; ++i) {
        facets = Subdivided(facets);
    }
    const auto place = [&](Vec3 corner) { return center + corner * radii * (1 + roughness * Bumps(corner, seed)); };
    for (const auto& [a, b, c] : facets) {
        // Each facet gets its own vertices and so looks cut, whether or not the brush is smooth.
        // The shared corners still meet, since `place` depends only on the direction.
        Face({place(a), place(b), place(c)});
    }
    return *this;
}

MeshBuilder& MeshBuilder::Extrude(Vec3 center, Vec3 axis, const Outline& outline, float thickness, float chamfer) {
    Outline rim = outline;
    // Drops repeats that follow each other. The first point should not be repeated at the end,
    // because the outline closes by itself and `Inset` needs a length for every edge.
    rim.erase(std::unique(rim.begin(), rim.end()), rim.end());
    if (rim.size() < 3) {
        return *this;
    }
    // Callers may list the outline either way round; the inset, the triangles and the outward
    // sides all count on counter-clockwise.
    if (SignedArea(rim) < 0) {
        std::ranges::reverse(rim);
    }
    chamfer = std::min(chamfer, thickness / 2);
    const Outline face = chamfer > 0 ? Inset(rim, chamfer) : rim;
    const auto ringAt = [](const Outline& points, float z) {
        Ring ring;
        for (const Vec2& point : points) {
            ring.emplace_back(point, z);
        }
        return ring;
    };
    const float half = thickness / 2;
    // Without a chamfer the outer pairs of rings coincide, and `Face` drops the bevels between
    // them for having no area.
    const std::array rings{ringAt(face, -half), ringAt(rim, chamfer - half), ringAt(rim, half - chamfer),
                           ringAt(face, half)};
    // `axis` must equal one of the three main axes. For X and Y these columns have a determinant
    // of -1, which `Under` notes as mirrored, so the triangles still face outwards.
    const Mat4 frame{Vec4(axis == Axis::X ? Axis::Z : Axis::X, 0), Vec4(axis == Axis::Y ? Axis::Z : Axis::Y, 0),
                     Vec4(axis, 0), Vec4(center, 1)};
    return Under(frame, [&] {
        for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
            Skin(rings[i], rings[i + 1]);
        }
        for (const auto& [a, b, c] : Triangulate(face)) {
            Face({rings.back()[a], rings.back()[b], rings.back()[c]});
            // The same triangles in reverse order, so that the back faces the other way.
            Face({rings.front()[c], rings.front()[b], rings.front()[a]});
        }
    });
}

// The copied vertices keep their own colour, gloss and glow; only the brush's transform applies.
// `other` must be a different builder, as its vertices are read while this one's grow.
MeshBuilder& MeshBuilder::Add(const MeshBuilder& other) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (Vertex vertex : other._vertices) {
        vertex.position = Vec3(_brush.matrix * Vec4(vertex.position, 1));
        vertex.normal = glm::normalize(_brush.normalMatrix * vertex.normal);
        _vertices.push_back(vertex);
    }
    for (std::size_t i = 0; i < other._indices.size(); i += 3) {
        AddTriangle(first + other._indices[i], first + other._indices[i + 1], first + other._indices[i + 2]);
    }
    return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, const Shapes& shapes) {
    return At(position, {}, shapes);
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 euler, const Shapes& shapes) {
    return At(position, euler, Vec3(1), shapes);
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 euler, Vec3 scale, const Shapes& shapes) {
    return Under(Compose(position, Euler(euler), scale), shapes);
}

MeshBuilder& MeshBuilder::MirrorX(const Shapes& shapes) {
    // Runs `shapes` twice, the second time with x reversed. Whatever the callback does besides
    // drawing therefore happens twice.
    return At({}, shapes).At({}, {}, {-1, 1, 1}, shapes);
}

MeshBuilder& MeshBuilder::Row(int count, Vec3 step, const Shapes& shapes) {
    for (int i = 0; i < count; ++i) {
        At(step * static_cast<float>(i), shapes);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Around(int count, Vec3 axis, const Shapes& shapes) {
    for (int i = 0; i < count; ++i) {
        // Copy 0 is not turned, and the last stops one step short of it: 4 copies stand at 0, 90,
        // 180 and 270 degrees.
        Under(glm::mat4_cast(AngleAxis(360.0f * static_cast<float>(i) / static_cast<float>(count), axis)), shapes);
    }
    return *this;
}

// Copies the lists, so the builder can go on adding shapes afterwards.
Mesh MeshBuilder::Build() const {
    Mesh mesh;
    mesh.vertices = _vertices;
    mesh.indices = _indices;
    return mesh;
}

Vec3 MeshBuilder::Min() const {
    // Starts from a real vertex, so that the origin does not widen the bounds of a mesh that lies
    // away from it. An empty builder gives 0.
    Vec3 low = _vertices.empty() ? Vec3(0) : _vertices.front().position;
    for (const Vertex& vertex : _vertices) {
        low = glm::min(low, vertex.position);
    }
    return low;
}

Vec3 MeshBuilder::Max() const {
    Vec3 high = _vertices.empty() ? Vec3(0) : _vertices.front().position;
    for (const Vertex& vertex : _vertices) {
        high = glm::max(high, vertex.position);
    }
    return high;
}

MeshBuilder& MeshBuilder::Under(const Mat4& matrix, const Shapes& shapes) {
    // Saves the whole brush, so paint, smoothness and sides set inside `shapes` end with it too.
    const Brush outer = _brush;
    // The new matrix goes on the right, so nested calls work in the space of the outer one.
    _brush.matrix *= matrix;
    const glm::mat3 linear(_brush.matrix);
    const float determinant = glm::determinant(linear);
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly.
    _brush.normalMatrix = glm::transpose(glm::inverse(linear));
    _brush.mirrored = determinant < 0;
    // A space flattened to a plane has no inverse, so nothing is drawn in it.
    if (determinant != 0) {
        shapes();
    }
    _brush = outer;
    return *this;
}

// Normals may have any length except zero, as they are normalized here; `Face` and `Spin` pass in
// plain sums. Returns the index for use in `AddTriangle`.
std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal) {
    _vertices.push_back({Vec3(_brush.matrix * Vec4(position, 1)), glm::normalize(_brush.normalMatrix * normal),
                         _brush.color, _brush.gloss, _brush.glow});
    return static_cast<std::uint32_t>(_vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Mirroring turns a triangle inside out, and swapping two corners turns it back.
    _indices.insert(_indices.end(), {a, _brush.mirrored ? c : b, _brush.mirrored ? b : c});
}

/// Corners that coincide are dropped, so that a ring may shrink to a line or a point.
MeshBuilder& MeshBuilder::Face(const std::vector<Vec3>& corners) {
    const auto next = [&](std::size_t i) { return corners[(i + 1) % corners.size()]; };
    Vec3 facing(0);
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        // Adds up the triangles of a fan from the first corner. The sum points along the normal
        // and is twice as long as the area.
        facing += glm::cross(corners[i] - corners[0], next(i) - corners[0]);
    }
    if (glm::length(facing) < Tiny * Tiny) {
        return *this;
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Keeps only the last of a run of coinciding corners, so a quad with one collapsed side
        // becomes a triangle.
        if (glm::distance(corners[i], next(i)) > Tiny) {
            AddVertex(corners[i], facing);
        }
    }
    // A fan from the first vertex, which fits convex faces only; `Extrude` cuts its outlines into
    // triangles for this reason.
    for (std::uint32_t i = first + 1; i + 1 < _vertices.size(); ++i) {
        AddTriangle(first, i, i + 1);
    }
    return *this;
}

/// Joins two rings that run clockwise seen from beyond the upper one.
void MeshBuilder::Skin(const Ring& lower, const Ring& upper, const Ring& lowerNormals, const Ring& upperNormals) {
    if (_brush.smooth && !lowerNormals.empty()) {
        SkinSmoothly(lower, upper, lowerNormals, upperNormals);
        return;
    }
    // Each quad has its own vertices and a single normal, so the edges between quads show.
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const std::size_t j = (i + 1) % lower.size();
        Face({lower[i], lower[j], upper[j], upper[i]});
    }
}

/// Neighbouring faces share their vertices, which halves the work of drawing them.
void MeshBuilder::SkinSmoothly(const Ring& lower, const Ring& upper, const Ring& lowerNormals,
                               const Ring& upperNormals) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    const auto count = static_cast<std::uint32_t>(lower.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        // Lower and upper vertices alternate: point i of the lower ring is at first + 2 * i and
        // that of the upper ring right after it.
        AddVertex(lower[i], lowerNormals[i]);
        AddVertex(upper[i], upperNormals[i]);
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t j = (i + 1) % count;
        // Where a ring has shrunk to a point, as at a pole, one of the two triangles has no area
        // and is left out.
        if (glm::distance(lower[i], lower[j]) > Tiny) {
            AddTriangle(first + 2 * i, first + 2 * j, first + 2 * j + 1);
        }
        if (glm::distance(upper[i], upper[j]) > Tiny) {
            AddTriangle(first + 2 * i, first + 2 * j + 1, first + 2 * i + 1);
        }
    }
}

void MeshBuilder::Cap(const Ring& ring, bool top) {
    // The bottom ring is reversed so that its face looks down and away from the shape.
    Face(top ? ring : Ring(ring.rbegin(), ring.rend()));
}

/// Spins a profile about y. A closed profile repeats its first point at the end.
void MeshBuilder::Spin(Outline profile, bool closed, float creaseDegrees, float arcDeparture) {
    // Repeated points would make edges without a normal. A profile left with one point draws
    // nothing.
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    if (profile.size() < 2) {
        return;
    }
    float widest = 0;
    for (const Vec2& point : profile) {
        widest = std::max(widest, std::abs(point.x));
    }
    // The two may add up where a ring of fewer sides lies on an arc of fewer steps.
    Depart(widest * RingDeparture() + arcDeparture, arcDeparture > 0);
    // Closes the profile along the axis to find out which way it runs. The normals and the order
    // of the rings need it counter-clockwise, which for a cylinder means from bottom to top.
    Outline section = profile;
    section.insert(section.end(), {{0, profile.back().y}, {0, profile.front().y}});
    if (SignedArea(section) < 0) {
        std::ranges::reverse(profile);
    }

    const auto ringOf = [&](Vec2 point, float inset = 1) {
        Ring ring;
        for (int k = 0; k < _brush.sides; ++k) {
            // The half step puts the middle of a side, not a corner, at angle 0, so 4 sides give a
            // square that lines up with the axes.
            const float angle = FullTurn * (static_cast<float>(k) + 0.5f) / static_cast<float>(_brush.sides);
            ring.emplace_back(point.x * inset * std::sin(angle), point.y, point.x * inset * std::cos(angle));
        }
        return ring;
    };
    const float inset = CoarseInset();
    const std::size_t edges = profile.size() - 1;
    const auto normalOf = [&](std::size_t edge) {
        return EdgeNormal(profile[edge % edges], profile[edge % edges + 1]);
    };
    // The normal of an edge at one of its two points, `edge` or `edge + 1`. At an open end there
    // is no neighbour to blend with, so it is the edge's own, or straight along the axis at a
    // round pole.
    const auto blended = [&](std::size_t edge, std::size_t point) {
        const Vec2 own = normalOf(edge);
        if (!closed && (point == 0 || point == edges)) {
            return creaseDegrees >= NeverCrease && profile[point].x == 0 ? Vec2(0, point == 0 ? -1 : 1) : own;
        }
        // The edge on the other side of the point; the added count lets a closed profile wrap from
        // its first edge to its last.
        const Vec2 other = normalOf(point == edge ? edge + edges - 1 : edge + 1);
        // For 40 degrees the limit is 0.766. The chamfer of a `Disc` turns by 45, with a dot
        // product of 0.707, and so stays sharp. The sum needs no scaling, since `AddVertex`
        // normalizes it.
        return glm::dot(own, other) > std::cos(glm::radians(creaseDegrees)) ? own + other : own;
    };
    for (std::size_t i = 0; i < edges; ++i) {
        // The positions take the inset and the normals do not. Each edge makes its own band, which
        // lets the two sides of a rim have different normals.
        Skin(ringOf(profile[i], inset), ringOf(profile[i + 1], inset), ringOf(blended(i, i)),
             ringOf(blended(i, i + 1)));
    }
    if (!closed) {
        // If the profile ends on the axis, this ring is a single point and `Face` drops the cap.
        Cap(ringOf(profile.front(), inset), false);
        Cap(ringOf(profile.back(), inset), true);
    }
}

// Alternates outer and inner corners, starting with a tip that points up: 5 points give 10
// corners, 36 degrees apart. They run clockwise, which `Extrude` reverses.
Outline StarOutline(int points, float outerRadius, float innerRadius) {
    Outline outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = FullTurn * static_cast<float>(i) / static_cast<float>(2 * points);
        outline.push_back((i % 2 == 0 ? outerRadius : innerRadius) * Vec2(std::sin(angle), std::cos(angle)));
    }
    return outline;
}

} // namespace bw
