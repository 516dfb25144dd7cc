/*
 * Builds the meshes of man-made props such as walls, roads, lamps and boats, and lists them in a
 * table under the names that scenery entries use. A shape function draws around the origin, y up,
 * into the builder it is given, and takes its colours, size and random numbers from the piece.
 * Shapes that read `p.size` lay themselves out for it, with more posts, ribs or planks as it
 * grows. The others draw at fixed measures, which must agree with their size in the table, because
 * the caller stretches them by the ratio of the wanted size to that one.
 */
#include "content/art/scenery/SceneryKind.h"

namespace bw {

namespace {

using namespace Palette;

/// Adds the shapes at both ends of a stretch along x and about every `spacing` between.
void Posts(MeshBuilder& m, float length, float spacing, const MeshBuilder::Shapes& shapes) {
    // A stretch has one post more than it has gaps. With a length of 20 and 2 gaps, posts stand at
    // x = -10, 0 and 10.
    const int gaps = CountAlong(length, spacing);
    m.At({-length / 2, 0, 0}, [&] { m.Row(gaps + 1, {length / static_cast<float>(gaps), 0, 0}, shapes); });
}

void ShapeWall(MeshBuilder& m, SceneryPiece& p) {
    const Color stone = p.Main(p.theme == SceneryTheme::Desert ? p.colors.wall : Concrete);
    const Vec3 size = p.size;
    // Body and coping share the height without overlapping: at a height of 6 the body fills 0 to
    // 5.4 and the coping 5.4 to 6. The posts below reach 6.4 and are deeper than the coping, so
    // they stand out from both.
    m.Paint(stone).Box({0, size.y / 2 - 0.3f, 0}, size - Vec3(0, 0.6f, 0));
    m.Paint(Lighter(stone, 0.4f)).Box({0, size.y - 0.3f, 0}, {size.x, 0.6f, size.z + 0.4f});
    m.Paint(Darker(stone, 0.12f));
    Posts(m, size.x, 10, [&] { m.Box({0, size.y / 2 + 0.2f, 0}, {1.6f, size.y + 0.4f, size.z + 0.7f}); });
    Spread(m, {size.x - 2, 0, 0}, 3, [&] {
        // The height is drawn inside the callback, so that the stones do not line up. A stone
        // spans at most 0.09 to 0.78 of the wall's height, and its extra 0.15 of depth makes it
        // show on both faces.
        m.Box({0, size.y * p.rng.Range(0.15f, 0.72f), 0}, {1.6f, size.y * 0.12f, size.z + 0.15f});
    });
}

void ShapeFence(MeshBuilder& m, SceneryPiece& p) {
    const Color timber = p.Main(Plank);
    // The rails sit at 0.36 and 0.74 of the height and are half as deep as the posts, which
    // therefore stand out in front and behind.
    m.Paint(timber).Row(2, {0, p.size.y * 0.38f, 0}, [&] {
        m.Box({0, p.size.y * 0.36f, 0}, {p.size.x, p.size.y * 0.17f, p.size.z * 0.5f});
    });
    m.Paint(Darker(timber, 0.12f));
    Posts(m, p.size.x, 4, [&] { m.Box({0, p.size.y / 2, 0}, {0.6f, p.size.y, p.size.z}); });
}

void ShapeSandbags(MeshBuilder& m, SceneryPiece& p) {
    const int layers = CountAlong(p.size.y, 0.9f);
    const int across = CountAlong(p.size.x, 2.3f);
    // The bag is sized from the counts, not the other way round, so that whole bags fill the asked
    // size exactly.
    const Vec3 bag = p.size / Vec3(across, layers, 1);
    for (int layer = 0; layer < layers; ++layer) {
        // Odd layers have one bag fewer, which shifts them by half a bag like brickwork. The lower
        // limit of 1 keeps a pile one bag wide from getting empty layers.
        const int count = std::max(1, across - layer % 2);
        m.Row(count, {bag.x, 0, 0}, [&] {
            // The first bag is placed so that the row is centred: 4 bags run from -1.5 to 1.5 bag
            // widths, 3 bags from -1 to 1. The factor 1.04 lets neighbours overlap a little, so
            // that no slits show between them.
            m.Paint(p.Varied(p.Main(Khaki)))
                .Box(bag * Vec3(static_cast<float>(1 - count) / 2, static_cast<float>(layer) + 0.5f, 0), bag * 1.04f,
                     0.32f);
        });
    }
}

void ShapeBarrier(MeshBuilder& m, SceneryPiece& p) {
    m.Paint(Concrete).Extrude(
        {}, Axis::X, {{-1, 0}, {1, 0}, {1, 0.6f}, {0.45f, 1.3f}, {0.45f, 3}, {-0.45f, 3}, {-0.45f, 1.3f}, {-1, 0.6f}},
        7);
    // The stripes lie on the upright part above y = 1.3, where the barrier is 0.9 thick. Being 1
    // deep, they show by 0.05 on both faces.
    m.Paint(p.Main(Amber)).Row(4, {1.6f, 0, 0}, [&] {
        m.Taper({-2.7f, 2.15f, 0}, {0.8f, 1.2f, 1}, {1, 1}, {0.6f, 0});
    });
}

void ShapeTankTrap(MeshBuilder& m, SceneryPiece& p) {
    // The beams pass 0.2 beside the axis, so that the three turned copies do not all run through
    // one point.
    m.Metal(p.Main(Gunmetal), 0.3f).Around(3, Axis::Y, [&] { m.Beam({0.2f, 0, -2}, {0.2f, 3.3f, 2}, {0.55f, 0.55f}); });
}

void ShapeCrate(MeshBuilder& m, SceneryPiece& p) {
    const Color timber = p.Varied(p.Main(Plank));
    // The body stays slightly inside the frame, from y = 0.02 to 3.42 and 3.2 wide, so that its
    // faces do not coincide with those of the base and rails. One post, rail and brace are drawn
    // for a single side and turned to the other three.
    m.Paint(timber).Box({0, 1.72f, 0}, {3.2f, 3.4f, 3.2f});
    m.Paint(Lerp(timber, Walnut, 0.4f)).Box({0, 0.25f, 0}, {3.5f, 0.5f, 3.5f}).Around(4, Axis::Y, [&] {
        m.Box({1.5f, 2, 1.5f}, {0.5f, 3, 0.5f})
            .Box({0, 3.25f, 1.5f}, {2.5f, 0.5f, 0.5f})
            .Beam({-1.3f, 0.4f, 1.55f}, {1.3f, 3.1f, 1.55f}, {0.3f, 0.45f});
    });
}

void ShapeBarrel(MeshBuilder& m, SceneryPiece& p) {
    const Color paint = p.Main(Teal);
    m.Smooth().Metal(paint, 0.3f).Cylinder({}, 1.25f, 3.55f);
    m.Paint(Darker(paint, 0.3f))
        .Row(2, {0, 1.3f, 0},
             [&] {
                 m.Cylinder({0, 1, 0}, 1.34f, 0.25f);
             })
        .Cylinder({0, 3.5f, 0}, 1, 0.1f);
}

void ShapeContainer(MeshBuilder& m, SceneryPiece& p) {
    static constexpr Color Paints[] = {Copper, Teal, Amber, Blue, Brick, Green};
    // The remainder keeps the index within the array for any seed, and the same seed gives the
    // same paint.
    const Color paint = p.Main(Paints[p.Seed() % std::size(Paints)]);
    const Vec3 size = p.size, middle(0, size.y / 2, 0);
    // Three nested sizes keep faces apart: the body is 0.4 smaller than the piece, the ribs 0.1
    // smaller, and the end frames have its full height and depth. The silver bars end exactly at
    // `size.x / 2`.
    m.Paint(Darker(paint, 0.14f)).Box(middle, size - 0.4f).Paint(paint);
    Spread(m, {size.x - 1.4f, 0, 0}, 1.6f, [&] { m.Box(middle, {0.8f, size.y - 0.1f, size.z - 0.1f}); });
    m.MirrorX([&] {
        m.Box(middle + Vec3(size.x / 2 - 0.4f, 0, 0), {0.6f, size.y, size.z});
        m.Paint(Silver).Row(2, {0, 0, 1.6f}, [&] {
            m.Box(middle + Vec3(size.x / 2 - 0.1f, 0, -0.8f), {0.2f, size.y * 0.9f, 0.25f});
        });
    });
}

void ShapePlatform(MeshBuilder& m, SceneryPiece& p) {
    const Color stone = p.Main(Concrete);
    // The body takes the lower four fifths and the slab the rest, so the top lies at `p.size.y`:
    // for a height of 4, the body ends and the slab begins at 3.2.
    m.Paint(Darker(stone, 0.12f)).Box({0, p.size.y * 0.4f, 0}, p.size * Vec3(1, 0.8f, 1) - Vec3(0.5f, 0, 0.5f));
    m.Paint(stone).Box({0, p.size.y * 0.9f, 0}, p.size * Vec3(1, 0.2f, 1), 0.2f);
}

void ShapeRoad(MeshBuilder& m, SceneryPiece& p) {
    // Here `y` is the height of the strip's upper face; the box hangs 0.2 below it.
    const auto strip = [&](float x, float y, float width, float length) {
        m.Box({x, y - 0.1f, 0}, {width, 0.2f, length});
    };
    // Each road lies at a slightly different height, so that a crossing does not flicker.
    const float lift = p.rng.Range(0.04f, 0.1f);
    m.Paint(p.Main(Asphalt));
    strip(0, lift, p.size.x, p.size.z);
    // The markings lie 0.04 above this road's own surface, as faces at equal height would flicker.
    m.Paint(Panel).MirrorX([&] { strip(p.size.x / 2 - 0.8f, lift + 0.04f, 0.35f, p.size.z); });
    m.Paint(Yellow);
    Spread(m, {0, 0, p.size.z}, 10, [&] { strip(0, lift + 0.04f, 0.45f, 4.5f); });
}

void ShapePier(MeshBuilder& m, SceneryPiece& p) {
    // Must use the same length and spacing as the Spread below, so that a plank matches the
    // distance between two. The 0.12 taken off is the gap: planks 2 apart are 1.88 long.
    const float plank = p.size.z / static_cast<float>(CountAlong(p.size.z, 2));
    Spread(m, {0, 0, p.size.z}, 2, [&] {
        m.Paint(p.Varied(p.Main(Plank))).Box({0, -0.25f, 0}, {p.size.x, 0.5f, plank - 0.12f});
    });
    m.Paint(Walnut).Sides(6).MirrorX([&] {
        // The deck's upper face is at y = 0, so the piles start `p.size.y` below it and rise 1.4
        // above it.
        Spread(m, {0, 0, p.size.z}, 9, [&] { m.Cylinder({p.size.x / 2, -p.size.y, 0}, 0.6f, p.size.y + 1.4f); });
    });
}

void ShapeLamp(MeshBuilder& m, SceneryPiece& p) {
    // The parts stack up to the table's height of 11: the post ends at 8.8, the lantern fills 8.8
    // to 10.2 and the pointed cap 10.2 to 11.
    m.Sides(6)
        .Paint(p.Main(Navy))
        .Cone({}, 0.7f, 1.6f, 0.3f)
        .Cylinder({}, 0.24f, 8.8f)
        .Taper({0, 10.6f, 0}, {1.9f, 0.8f, 1.9f}, {0, 0});
    m.Glow(Yellow).Taper({0, 9.5f, 0}, {0.8f, 1.4f, 0.8f}, {1.7f, 1.7f});
}

void ShapeFlag(MeshBuilder& m, SceneryPiece& p) {
    m.Sides(6)
        .Metal(Silver)
        .Cylinder({}, 0.2f, 13.6f)
        .Paint(Concrete)
        .Cone({}, 1, 0.8f, 0.6f)
        .Metal(Brass)
        .Icosphere({0, 13.7f, 0}, Vec3(0.45f), 0);
    // The outline is the cloth seen from above: it runs out along one side and returns 0.15 beside
    // it, meeting in a point at 5.4. The cloth reaches far beyond the table's width of 1, which
    // describes the pole.
    m.Paint(p.Main(Blue))
        .Extrude({0, 11.4f, 0}, Axis::Y,
                 {{0, 0}, {1.8f, 0.5f}, {3.6f, -0.3f}, {5.4f, 0.3f}, {3.6f, -0.15f}, {1.8f, 0.65f}, {0, 0.15f}}, 3.4f);
}

void ShapeCar(MeshBuilder& m, SceneryPiece& p) {
    static constexpr Color Paints[] = {Amber, Teal, Panel, Copper, Purple};
    m.Metal(p.Main(Paints[p.Seed() % std::size(Paints)]), 0.4f)
        .Box({0, 2, 0}, {5.6f, 2.2f, 11}, 0.5f)
        .Box({0, 4.85f, 0.8f}, {4.4f, 0.35f, 4.3f});
    // The glass narrows to 4.2 at the top, just under the 4.4 wide roof.
    m.Metal(Glass).Taper({0, 3.9f, 0.7f}, {5, 1.7f, 6.2f}, {0.84f, 0.66f});
    m.MirrorX([&] {
        m.Row(2, {0, 0, 6.6f}, [&] {
            m.Paint(Charcoal)
                .Disc({2.5f, 1.15f, -3.3f}, Axis::X, 1.15f, 1)
                .Paint(Silver)
                .Box({2.6f, 1.15f, -3.3f}, Vec3(0.9f));
        });
        // The front is at -z, so the yellow lamps go there and the red ones at the back. They
        // stick out 0.1 from the body, which ends at 5.5.
        m.Glow(Yellow).Box({1.7f, 2.2f, -5.5f}, {1, 0.6f, 0.2f}).Glow(Red).Box({1.7f, 2.2f, 5.5f}, {1, 0.5f, 0.2f});
    });
}

void ShapeBoat(MeshBuilder& m, SceneryPiece& p) {
    // Plan of the hull as (x, z) with the bow at -z. Hull, rim and deck share it, so a change here
    // keeps them fitting.
    const MeshBuilder::Outline hull{{0, -8.5f}, {2.6f, -4.5f}, {3.4f, 0}, {3, 8}, {-3, 8}, {-3.4f, 0}, {-2.6f, -4.5f}};
    m.Paint(p.Main(Red))
        .Extrude({0, 0.5f, 0}, Axis::Y, hull, 3, 0.8f)
        .Paint(White)
        .Extrude({0, 1.8f, 0}, Axis::Y, hull, 0.8f);
    // Shrunk to 0.86, the deck leaves the white rim visible around it, about 0.5 wide amidships.
    m.At({0, 2.2f, 0}, {}, Vec3(0.86f), [&] { m.Paint(Plank).Extrude({}, Axis::Y, hull, 0.2f); });
    m.Paint(White).Box({0, 4, 2}, {4, 3.6f, 5}).Metal(Glass).Box({0, 4.7f, 1.6f}, {4.1f, 1.2f, 4.4f});
    m.Paint(Navy).Box({0, 6, 1.8f}, {4.8f, 0.5f, 6}).Paint(Amber).Cylinder({0, 6, 3}, 0.7f, 1.8f);
}

void ShapeBuoy(MeshBuilder& m, SceneryPiece& p) {
    // Starts below y = 0, so that the foot is sunk in the water. The white cone fills the space
    // from 1 to 2.4 between the two red ones.
    m.Paint(p.Main(Red))
        .Cone({0, -0.4f, 0}, 1.6f, 1.4f, 1.3f)
        .Cone({0, 2.4f, 0}, 0.65f, 1.6f, 0.35f)
        .Paint(White)
        .Cone({0, 1, 0}, 0.9f, 1.4f, 0.65f);
    m.Glow(Yellow).Icosphere({0, 4.4f, 0}, Vec3(0.55f), 0);
}

} // namespace

std::span<const SceneryKind> PropKinds() {
    using enum SceneryKind::Sizing;
    // Static, because the returned span only points at the table. For a stretched kind the size is
    // the divisor of its scaling: a car asked to be 12 wide is drawn at its usual 6 and doubled in
    // x, so new measures in its shape need a new size here. The trailing 0.5 of lamp and flag
    // narrows their colliders to about the pole.
    static constexpr SceneryKind Kinds[] = {
        {"wall", ShapeWall, {20, 6, 1.6f}, Fitted},
        {"fence", ShapeFence, {16, 3.2f, 0.5f}, Fitted},
        {"sandbags", ShapeSandbags, {9, 2.7f, 2}, Fitted},
        {"barrier", ShapeBarrier, {7, 3, 2}},
        {"tank_trap", ShapeTankTrap, {4, 3.4f, 4}},
        {"crate", ShapeCrate, {3.5f, 3.5f, 3.5f}},
        {"barrel", ShapeBarrel, {2.6f, 3.6f, 2.6f}},
        {"container", ShapeContainer, {16, 7, 7}, Fitted},
        {"platform", ShapePlatform, {12, 4, 12}, Fitted, SceneryGroup::Land},
        {"road", ShapeRoad, {14, 0.2f, 100}, Floor, SceneryGroup::Land},
        {"pier", ShapePier, {10, 4, 36}, Floor, SceneryGroup::Land},
        {"lamp", ShapeLamp, {1.6f, 11, 1.6f}, Stretched, SceneryGroup::Prop, 0.5f},
        {"flag", ShapeFlag, {1, 14, 1}, Stretched, SceneryGroup::Prop, 0.5f},
        {"car", ShapeCar, {6, 5, 11}},
        {"boat", ShapeBoat, {7, 7, 17}},
        {"buoy", ShapeBuoy, {3, 5, 3}},
    };
    return Kinds;
}

} // namespace bw
