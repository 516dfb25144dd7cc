#pragma once

#include "content/art/Palette.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace bw {

namespace Axis {
inline constexpr Vec3 X = Right;
inline constexpr Vec3 Y = Up;
inline constexpr Vec3 Z = Forward;
} // namespace Axis

/// The kit that every model is built with: pick a brush, then add shapes. It is plain geometry and needs no drawing
/// context; Models.h turns it into a cached mesh on an object.
///
///     m.Paint(Palette::Olive).Box({0, 1, 0}, {4, 1.2f, 6}, 0.3f).Dome({0, 1.6f, 0}, {1.4f, 1, 1.6f});
///     m.Metal(Palette::Steel).Tube({0, 2, 1}, {0, 2, 5}, 0.25f);
///     m.MirrorX([&] {
///         m.Row(4, {0, 0, 1.4f}, [&] { m.Paint(Palette::Ink).Disc({2, 0.6f, -2.1f}, Axis::X, 0.6f, 0.5f); });
///     });
///     m.At({1, 2, -1}, {-20, 0, 0}, [&] { m.Cone({}, 0.1f, 2); });
///
/// Every shape is closed and faces outwards, also under mirroring. The brush (colour, finish, shading, sides) stays
/// until changed; changes made inside At, MirrorX, Row and Around end with them.
class MeshBuilder {
public:
    using Shapes = std::function<void()>;
    using Outline = std::vector<Vec2>;

    MeshBuilder() = default;
    /// Builds a model's coarser twin: every round shape gets `sideDivisor` times fewer sides (rounded down), but never
    /// fewer than `leastSides` nor 3; one that has fewer keeps its own. 2 makes the usual coarse twin.
    explicit MeshBuilder(float sideDivisor, int leastSides = 3);

    /// A matte colour.
    MeshBuilder& Paint(Color color);
    /// A colour that glints in the sun.
    MeshBuilder& Metal(Color color, float gloss = 0.8f);
    /// A colour that shines by itself, whatever the light.
    MeshBuilder& Glow(Color color, float strength = 1);
    /// Round shapes show their facets, as scenery does.
    MeshBuilder& Flat();
    /// Round shapes are shaded round and keep their sharp rims. The default.
    MeshBuilder& Smooth();
    /// How many sides round shapes have; 10 at first.
    MeshBuilder& Sides(int sides);

    /// 12 triangles, or 44 with chamfered edges.
    MeshBuilder& Box(Vec3 center, Vec3 size, float chamfer = 0);
    /// A box with smoothly rounded edges; 140 triangles.
    MeshBuilder& RoundBox(Vec3 center, Vec3 size, float radius);
    /// A box whose top face is scaled and shifted in (x, z): hulls, roofs (scale {0, 1}), pyramids (scale {0, 0}).
    MeshBuilder& Taper(Vec3 center, Vec3 size, Vec2 topScale, Vec2 topShift = {0, 0});
    /// A bar of rectangular section between two points; the section's x stays level.
    MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 section);

    /// Stands upright on `base`.
    MeshBuilder& Cylinder(Vec3 base, float radius, float height);
    MeshBuilder& Cone(Vec3 base, float radius, float height, float topRadius = 0);
    /// A cylinder by its centre: wheels, collars, buttons.
    MeshBuilder& Disc(Vec3 center, Vec3 axis, float radius, float thickness, float chamfer = 0);
    MeshBuilder& Tube(Vec3 from, Vec3 to, float radius) { return Tube(from, to, radius, radius); }
    MeshBuilder& Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius);
    /// A tube with round ends centred on the two points: limbs, tanks.
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius) { return Capsule(from, to, radius, radius); }
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius);
    /// A tube bent through the points: hoses, handles, trunks.
    MeshBuilder& Pipe(const std::vector<Vec3>& points, float radius);
    /// Spins a profile of (radius, distance along the axis) about an axis through `origin`. Ends are capped.
    MeshBuilder& Lathe(Vec3 origin, Vec3 axis, const Outline& profile);
    MeshBuilder& Torus(Vec3 center, Vec3 axis, float radius, float tubeRadius);

    MeshBuilder& Ball(Vec3 center, float radius) { return Ellipsoid(center, Vec3(radius)); }
    MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii);
    /// The upper half of an ellipsoid, standing on `base`.
    MeshBuilder& Dome(Vec3 base, Vec3 radii);
    /// A faceted ball of 20, 80 or 320 triangles (detail 0, 1, 2), dented by up to `roughness` of its radius.
    MeshBuilder& Icosphere(Vec3 center, Vec3 radii, int detail = 1, float roughness = 0, int seed = 0);

    /// Gives a flat outline (any simple polygon, either way round) a thickness along the axis, half to each side of
    /// `center`. The outline's points are (z, y) for Axis::X, a side view; (x, z) for Y, a plan; (x, y) for Z.
    MeshBuilder& Extrude(Vec3 center, Vec3 axis, const Outline& outline, float thickness, float chamfer = 0);
    /// One flat convex face, seen from the side where its corners run clockwise.
    MeshBuilder& Face(const std::vector<Vec3>& corners);
    /// Another builder's geometry, in its own colours.
    MeshBuilder& Add(const MeshBuilder& other);

    /// Adds the shapes moved, turned (Euler degrees) and scaled.
    MeshBuilder& At(Vec3 position, const Shapes& shapes);
    MeshBuilder& At(Vec3 position, Vec3 euler, const Shapes& shapes);
    MeshBuilder& At(Vec3 position, Vec3 euler, Vec3 scale, const Shapes& shapes);
    /// Adds the shapes as written and once more mirrored from right to left.
    MeshBuilder& MirrorX(const Shapes& shapes);
    /// Adds the shapes `count` times, each one `step` further.
    MeshBuilder& Row(int count, Vec3 step, const Shapes& shapes);
    /// Adds the shapes `count` times, evenly turned about an axis through the origin.
    MeshBuilder& Around(int count, Vec3 axis, const Shapes& shapes);

    /// A new mesh of everything added so far.
    Mesh Build() const;
    MeshPtr Share() const { return std::make_shared<const Mesh>(Build()); }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
    /// For a coarser twin: the furthest its round shapes lie inside those of the model at full sides, in the units of
    /// what was built. 0 at full sides.
    float Departure() const { return _departure; }
    /// The corners of the box around everything added so far.
    Vec3 Min() const;
    Vec3 Max() const;

private:
    struct Brush {
        Color color{1, 1, 1, 1};
        float gloss = 0;
        float glow = 0;
        bool smooth = true;
        int sides = 10;
        /// The sides asked for, which a coarser twin's shapes have fewer of.
        int askedSides = 10;
        Mat4 matrix{1};
        glm::mat3 normalMatrix{1};
        bool mirrored = false;
    };
    using Ring = std::vector<Vec3>;

    MeshBuilder& Under(const Mat4& matrix, const Shapes& shapes);
    std::uint32_t AddVertex(Vec3 position, Vec3 normal);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Skin(const Ring& lower, const Ring& upper, const Ring& lowerNormals = {}, const Ring& upperNormals = {});
    void SkinSmoothly(const Ring& lower, const Ring& upper, const Ring& lowerNormals, const Ring& upperNormals);
    void Cap(const Ring& ring, bool top);
    /// `arcDeparture`: how far the profile's arcs lie inside their form at full sides, in the profile's units.
    void Spin(Outline profile, bool closed, float creaseDegrees, float arcDeparture = 0);
    /// Adds an arc of `steps(sides)` steps for the brush's sides, and returns how far it lies inside the arc at full
    /// sides.
    float Arc(Outline& profile, Vec2 center, float radius, float from, float to, int (*steps)(int)) const;
    /// How many sides the brush's round shapes have at full sides.
    int FineSides() const;
    /// How far a coarse twin's rings are drawn in, as a share of their radius.
    float CoarseInset() const;
    /// How far the brush's rings lie inside their form at full sides, at most, as a share of their radius.
    float RingDeparture() const;
    /// Notes how far a shape lies inside its form at full sides: `distance` in the brush's space, across its x and z,
    /// and along its y as well if `acrossY`.
    void Depart(float distance, bool acrossY);

    Brush _brush;
    float _sideDivisor = 1;
    int _leastSides = 3;
    float _departure = 0;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

/// The outline of a star (or, with many points and close radii, a cog) with one point straight up.
MeshBuilder::Outline StarOutline(int points, float outerRadius, float innerRadius);

} // namespace bw
