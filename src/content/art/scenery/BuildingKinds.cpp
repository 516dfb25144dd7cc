/*
 * Builds the meshes of houses, towers, industrial structures and ruins from simple solids. Each
 * shape function receives a builder and the piece to be drawn, and the table at the end ties it to
 * a name, a size and a way of sizing. Shapes marked `Fitted` work out their measures from
 * `p.size`; the others draw at fixed coordinates that go with the size in their table row. The
 * front of a building faces -z, and `OnWalls` repeats wall details on the other sides. Paint and
 * side counts set on the builder stay in force for later solids until they are changed.
 */
#include "content/art/scenery/SceneryKind.h"

namespace bw {

namespace {

using namespace Palette;

constexpr float Storey = 7;

/// A rectangle on a wall at z = 0 that faces -z, standing `proud` off it.
void Plaque(MeshBuilder& m, Vec2 center, Vec2 size, float proud) {
    const Vec2 low = center - size / 2.0f, high = center + size / 2.0f;
    // The corner order makes the face look towards -z; reversed, it would look into the wall.
    m.Face({{low.x, low.y, -proud}, {low.x, high.y, -proud}, {high.x, high.y, -proud}, {high.x, low.y, -proud}});
}

void Window(MeshBuilder& m, float y) {
    // Details are layered by how far they stand out: frame 0.08, panes 0.16. At equal depths the
    // surfaces would coincide and flicker.
    Plaque(m.Paint(White), {0, y}, {3.1f, 3.5f}, 0.08f);
    m.Metal(Lerp(Glass, Blue, 0.4f), 0.5f);
    Plaque(m, {-0.65f, y}, {1.1f, 2.8f}, 0.16f);
    Plaque(m, {0.65f, y}, {1.1f, 2.8f}, 0.16f);
}

void Door(MeshBuilder& m, Color color) {
    // At 0.24 the door frame stands in front of the window panes. It is also larger, 3.8 by 5.8
    // against a window 3.1 wide that ends at 5.75 when centred at y = 4, so it hides a window
    // directly behind it.
    Plaque(m.Paint(White), {0, 2.9f}, {3.8f, 5.8f}, 0.24f);
    Plaque(m.Paint(color), {0, 2.7f}, {3, 5.4f}, 0.32f);
    m.Paint(Concrete).Box({0, 0.2f, -0.7f}, {4.4f, 0.4f, 1.4f});
}

/// Dresses the four walls of a box in turn, each as if it were the front, told its width and whether it is.
void OnWalls(MeshBuilder& m, Vec3 size, const std::function<void(float width, bool isFront)>& dress) {
    for (int wall = 0; wall < 4; ++wall) {
        // Walls 1 and 3 swap width and depth. For a house 15 by 14, wall 0 is 15 wide and stands 7
        // from the middle, and wall 1 is 14 wide and stands 7.5 away.
        const Vec2 plan = wall % 2 == 0 ? Vec2(size.x, size.z) : Vec2(size.z, size.x);
        m.At({}, {0, 90.0f * static_cast<float>(wall), 0}, [&] {
            // The shift lies inside the rotation and is turned with it. The callback can therefore
            // draw on z = 0, whichever wall it is dressing.
            m.At({0, 0, -plan.y / 2}, [&] { dress(plan.x, wall == 0); });
        });
    }
}

/// Walls up to `eaves` under a roof whose ridge runs along z.
void Gabled(MeshBuilder& m, Vec3 size, float eaves, Color wall, Color roof) {
    // `slope` is the drop per unit of x. At 15 wide and 14 high with eaves at 8.4 it is 5.6 / 7.5,
    // about 0.75. The roof reaches 1 past the wall, so its edge must lie that much lower for the
    // pitch to stay straight.
    const float x = size.x / 2, slope = (size.y - eaves) / x;
    // The peak stops 0.3 below the ridge line, inside the roof slab, which reaches from 0.4 below
    // that line to 0.5 above it.
    m.Paint(wall).Extrude({}, Axis::Z, {{-x, 0}, {x, 0}, {x, eaves}, {0, size.y - 0.3f}, {-x, eaves}}, size.z);
    m.Paint(roof).MirrorX([&] {
        m.Extrude(
            {}, Axis::Z,
            {{0, size.y - 0.4f}, {x + 1, eaves - slope - 0.4f}, {x + 1, eaves - slope + 0.5f}, {0, size.y + 0.5f}},
            size.z + 2);
    });
    m.Paint(Darker(wall, 0.2f)).Box({0, 0.4f, 0}, {size.x + 0.4f, 0.8f, size.z + 0.4f});
}

/// A flat roof at the box's top, inside a low parapet.
void FlatRoofed(MeshBuilder& m, Vec3 size, Color wall, Color rim) {
    // The walls end 0.2 short of the top, and the slab in the next line fills exactly that gap.
    m.Paint(wall).Box({0, size.y / 2 - 0.1f, 0}, size - Vec3(0, 0.2f, 0));
    m.Paint(Lerp(wall, Rock, 0.6f)).Box({0, size.y - 0.1f, 0}, {size.x, 0.2f, size.z});
    // The parapet is 1 thick and centred on the wall line, so the extra 1 of width carries it half
    // a unit past each end and closes the corners.
    OnWalls(m.Paint(rim), size, [&](float width, bool) { m.Box({0, size.y + 0.1f, 0}, {width + 1, 1.4f, 1}); });
}

void ShapeHouse(MeshBuilder& m, SceneryPiece& p) {
    const Color wall = p.Varied(p.Main(p.colors.wall), 0.05f);
    if (p.theme == SceneryTheme::Desert) {
        // The box takes 0.65 of the height and the dome 0.33 more, which keeps the whole just
        // inside the fitted height.
        FlatRoofed(m, p.size * Vec3(1, 0.65f, 1), wall, Lerp(wall, Clay, 0.4f));
        m.Paint(Teal).Dome({p.size.x * 0.1f, p.size.y * 0.65f, 0}, Vec3(p.size.y * 0.33f));
    } else {
        Gabled(m, p.size, p.size.y * 0.6f, wall, p.Varied(p.colors.roof));
        m.Paint(Brick).Box(p.size * Vec3(0.25f, 0.88f, 0.2f), {2, p.size.y * 0.35f, 2});
        // A single disc runs through the whole house and shows 0.15 beyond each gable, which makes
        // a round window at both ends.
        m.Paint(Navy).Disc(p.size * Vec3(0, 0.73f, 0), Axis::Z, 1, p.size.z + 0.3f);
    }
    OnWalls(m, p.size, [&](float width, bool isFront) {
        Spread(m, {width, 0, 0}, isFront ? width / 3 : 7, [&] { Window(m, 4); });
        if (isFront) {
            Door(m, p.IsSnowy() ? Red : Teal);
        }
    });
}

void ShapeTownBlock(MeshBuilder& m, SceneryPiece& p) {
    static constexpr Color Walls[] = {Color::Hex(0xFFD9A0), Color::Hex(0xF79C86), Color::Hex(0x9CCBF2),
                                      Color::Hex(0xA8DDB5), Color::Hex(0xCDB8F0)};
    const Color wall = p.Main(Walls[p.Seed() % std::size(Walls)]);
    // The height is shared among whole floors: 28 / 7 gives 4 storeys of 7. The count must not be
    // zero, because the next line divides by it.
    const int floors = CountAlong(p.size.y, Storey);
    const Vec3 storey(0, p.size.y / static_cast<float>(floors), 0);
    FlatRoofed(m, p.size, wall, White);
    m.Paint(White).Box(storey, {p.size.x + 0.6f, 0.6f, p.size.z + 0.6f});
    m.Paint(Steel).Box(p.size * Vec3(0.28f, 1, 0.28f) + Vec3(0, 1, 0), {4, 2, 3});
    OnWalls(m, p.size, [&](float width, bool isFront) {
        m.Row(floors, storey, [&] { Spread(m, {width - 2, 0, 0}, 6, [&] { Window(m, storey.y * 0.52f); }); });
        if (isFront) {
            Door(m, Navy);
            // The awning is 2.4 deep and centred at -1.2, so its back touches the wall. Its top
            // narrows to no depth and is moved back by 1.2, which puts the upper edge on the wall
            // too.
            m.Paint(Darker(wall, 0.35f)).Taper({0, 6.4f, -1.2f}, {width * 0.8f, 1.2f, 2.4f}, {1, 0}, {0, 1.2f});
        }
    });
}

void ShapeWarehouse(MeshBuilder& m, SceneryPiece& p) {
    const Color wall = p.Main(Color::Hex(0x6FA8DC));
    const Vec2 gate(p.size.x * 0.45f, p.size.y * 0.58f);
    Gabled(m, p.size, p.size.y * 0.72f, wall, p.IsSnowy() ? Snow : Silver);
    OnWalls(m, p.size, [&](float width, bool isFront) {
        m.Paint(Darker(wall, 0.14f));
        // The ribs stop at 0.7 of the height, just under the eaves at 0.72, and stand out only
        // 0.05, so that window frames lie over them.
        Spread(m, {width, 0, 0}, 2.4f, [&] { Plaque(m, {0, p.size.y * 0.35f}, {0.5f, p.size.y * 0.7f}, 0.05f); });
        if (!isFront) {
            Spread(m, {width, 0, 0}, 9, [&] { Window(m, p.size.y * 0.45f); });
            return;
        }
        // The gate is layered outwards: frame 0.3 (half of the box's 0.6), door 0.38, slats 0.46.
        m.Paint(Amber).Box({0, gate.y / 2 + 0.4f, 0}, {gate.x + 1.6f, gate.y + 0.8f, 0.6f});
        Plaque(m.Paint(Iron), {0, gate.y / 2}, gate, 0.38f);
        // Slats are a sixth of the gate high but a fifth apart, so a strip of the iron door shows
        // between them.
        m.Paint(Steel).Row(5, {0, gate.y / 5, 0}, [&] { Plaque(m, {0, gate.y / 10}, {gate.x, gate.y / 6}, 0.46f); });
    });
}

void ShapeWatchtower(MeshBuilder& m, SceneryPiece& p) {
    // `p.size.y` is the height of the deck, not of the whole tower. The posts go on to 7.2 above
    // it and the roof to 10.2, so a tower of size 14 ends at 24.2.
    const Vec3 corner = p.size * Vec3(0.44f, 1, 0.44f);
    const Color timber = p.Main(Wood);
    m.Paint(Plank).Box({0, corner.y - 0.35f, 0}, {p.size.x + 0.6f, 0.7f, p.size.z + 0.6f});
    OnWalls(m, corner * 2.0f, [&](float width, bool) {
        const float x = width / 2;
        // One post at the right end of each wall makes four in all; a post at both ends would
        // double them at the corners.
        m.Paint(timber).Box({x, corner.y / 2 + 3.6f, 0}, {0.8f, corner.y + 7.2f, 0.8f});
        // The two braces differ in width, 0.4 and 0.35, so their faces do not coincide where they
        // cross.
        m.Paint(Darker(timber, 0.15f))
            .Beam({-x, 1, 0}, {x, corner.y - 1, 0}, {0.4f, 0.5f})
            .Beam({x, 1, 0}, {-x, corner.y - 1, 0}, {0.35f, 0.5f});
        m.Paint(Plank).Box({0, corner.y + 1.3f, 0}, {width, 0.7f, 0.3f});
    });
    m.Paint(p.colors.roof).Taper({0, corner.y + 8.7f, 0}, {p.size.x + 2, 3, p.size.z + 2}, {0, 0});
}

void ShapeTent(MeshBuilder& m, SceneryPiece& p) {
    const Color canvas = p.Main(p.theme == SceneryTheme::Desert ? Cream : Olive);
    m.Paint(canvas).Extrude({}, Axis::Z, {{-5.5f, 0}, {5.5f, 0}, {4.8f, 3.4f}, {0, 6.8f}, {-4.8f, 3.4f}}, 12);
    m.Paint(Lighter(canvas, 0.15f)).MirrorX([&] {
        m.Extrude({}, Axis::Z, {{0, 6.7f}, {5.4f, 2.9f}, {5.5f, 3.3f}, {0, 7.1f}}, 13);
    });
    m.Paint(Charcoal).Extrude({0, 0, -6}, Axis::Z, {{-2.2f, 0}, {2.2f, 0}, {0, 5.6f}}, 0.2f);
    m.Paint(Wood).Sides(4).Row(2, {0, 0, 13}, [&] { m.Cylinder({0, 0, -6.5f}, 0.2f, 7.8f); });
}

void ShapeBunker(MeshBuilder& m, SceneryPiece& p) {
    const Color concrete = p.Main(Concrete);
    m.Paint(concrete)
        .Taper({0, 1.6f, 0}, {14, 3.2f, 12}, {0.88f, 0.88f})
        .Taper({0, 5.8f, 0}, {13.4f, 2.4f, 11.4f}, {0.78f, 0.78f});
    // The dark core fills the gap between the lower block, which ends at 3.2, and the upper one,
    // which starts at 4.6. It overlaps both by 0.05 and reads as a firing slit.
    m.Paint(Charcoal).Box({0, 3.9f, 0}, {11.2f, 1.5f, 9.2f});
    OnWalls(m.Paint(Darker(concrete, 0.1f)), {11, 0, 9}, [&](float width, bool) {
        m.Box({width / 2, 3.9f, 0}, {2, 1.5f, 2});
    });
    m.Paint(Olive).Disc({1.5f, 7.2f, 0}, Axis::Y, 1.8f, 0.6f).Sides(4).Paint(Gunmetal).Cylinder({-3, 7, 2}, 0.15f, 5);
}

void ShapeLighthouse(MeshBuilder& m, SceneryPiece& p) {
    m.Sides(10).Paint(Concrete).Cylinder({}, 5.5f, 2);
    for (const float band : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f}) {
        // Each band starts at the radius where the one below ended: band 0 narrows from 4.6 to
        // 4.26, where band 1 begins. Five bands of 5 on a base of 2 end at 27, where the gallery
        // sits.
        m.Paint(std::fmod(band, 2.0f) == 0 ? p.Main(Red) : White)
            .Cone({0, 2 + band * 5, 0}, 4.6f - band * 0.34f, 5, 4.26f - band * 0.34f);
    }
    m.Paint(Navy).Cone({0, 27, 0}, 3.2f, 1.4f, 4.4f).Box({0, 4.4f, -4.1f}, {2.2f, 4.8f, 1});
    m.Glow(Yellow).Cylinder({0, 28.4f, 0}, 2.2f, 3.8f);
    m.Paint(p.Main(Red)).Cone({0, 32.2f, 0}, 3.4f, 3.8f);
}

void ShapeWindmill(MeshBuilder& m, SceneryPiece& p) {
    m.Paint(p.Main(p.colors.wall)).Cone({}, 6, 18, 4);
    m.Paint(p.colors.roof).Cone({0, 18, 0}, 5, 6);
    m.Paint(Walnut).Box({0, 2.6f, -5.1f}, {3, 5.2f, 1.2f}).Tube({0, 18, 0}, {0, 18, -6.6f}, 0.8f);
    // Four sails look the same after every quarter turn, so 20 to 70 degrees keeps them well away
    // from an upright cross.
    m.At({0, 18, -6}, {0, 0, p.rng.Range(20.0f, 70.0f)}, [&] {
        m.Around(4, Axis::Z, [&] {
            m.Paint(Wood).Box({0, 6, 0}, {0.5f, 12, 0.5f}).Paint(White).Box({1.6f, 7.5f, 0}, {2.8f, 8.6f, 0.2f});
        });
    });
}

void ShapeSilo(MeshBuilder& m, SceneryPiece& p) {
    m.Smooth().Sides(12).Metal(Silver, 0.3f).Cylinder({}, 7, 13).Dome({0, 13, 0}, {7, 3, 7});
    m.Paint(p.Main(Red)).Cylinder({0, 8.5f, 0}, 7.1f, 2.4f).Paint(Iron).Cylinder({}, 7.3f, 1);
    m.Sides(5).Paint(Amber).Pipe({{2, 0, -7.5f}, {2, 13, -7.5f}, {1.5f, 15.5f, -5}, {0, 16, 0}}, 0.5f);
}

void ShapeCrane(MeshBuilder& m, SceneryPiece& p) {
    const Color paint = p.Main(Amber);
    m.Paint(Concrete).Box({0, 1, 0}, {9, 2, 9});
    OnWalls(m.Paint(paint), {4, 0, 4}, [&](float, bool) {
        // Each wall adds one mast post and five braces. A brace rises 6 and the row steps by 6, so
        // they join into a zigzag from 2 to 32.
        m.Box({2, 17, 0}, {0.7f, 32, 0.7f}).Row(5, {0, 6, 0}, [&] { m.Beam({-2, 2, 0}, {2, 8, 0}, {0.4f, 0.4f}); });
    });
    // Still in the mast's paint, which was set before `OnWalls`.
    m.Box({-8, 34, 0}, {36, 1.8f, 2.4f}).Taper({0, 37.5f, 0}, {3, 6, 2.4f}, {0.2f, 0.3f});
    m.Paint(White).Box({-2, 30.8f, -2}, {5, 4.4f, 4}).Metal(Glass).Box({-2.6f, 31.4f, -2.1f}, {4, 2, 4});
    m.Paint(Gunmetal)
        .Box({8, 32, 0}, {4, 4, 3})
        .Beam({0, 40, 0}, {-22, 35, 0}, {0.25f, 0.25f})
        .Beam({0, 40, 0}, {9, 35, 0}, {0.25f, 0.25f})
        .Box({-21, 27, 0}, {0.25f, 13, 0.25f});
    m.Paint(Red).Box({-21, 20, 0}, {1.6f, 2, 1.2f}, 0.4f);
}

void ShapeRuin(MeshBuilder& m, SceneryPiece& p) {
    const Color wall = p.Main(p.theme == SceneryTheme::Desert ? p.colors.wall : Brick);
    // The doorway, from -1 to 2 and 5 high, is part of the outline itself, which runs up and over
    // it between the two feet of the wall.
    m.Paint(wall).Extrude({0, 0, 4.4f}, Axis::Z,
                          {{-7, 0},
                           {-1, 0},
                           {-1, 5},
                           {2, 5},
                           {2, 0},
                           {7, 0},
                           {7, 3},
                           {5, 3.4f},
                           {4.6f, 6.4f},
                           {0, 7},
                           {-2, 8.8f},
                           {-7, 9}},
                          1.2f);
    m.Paint(Darker(wall, 0.08f))
        .Extrude({-6.5f, 0, 0}, Axis::X,
                 {{-5, 0}, {4, 0}, {4, 8.6f}, {1, 8}, {0.4f, 5.2f}, {-2.6f, 4.6f}, {-3, 2.4f}, {-5, 2}}, 1.2f);
    for (int i = 0; i < 5; ++i) {
        m.Paint(p.Varied(wall, 0.2f))
            .At({p.rng.Range(-4.0f, 6.0f), 0.3f, p.rng.Range(-4.0f, 3.0f)}, p.rng.OnUnitSphere() * 50.0f, [&] {
                m.Box({}, {2, 1.1f, 1.2f});
            });
    }
}

} // namespace

std::span<const SceneryKind> BuildingKinds() {
    using enum SceneryKind::Sizing;
    // The returned span points into this array, so it must be static.
    static constexpr SceneryKind Kinds[] = {
        {"house", ShapeHouse, {15, 14, 14}, Fitted},
        {"town_block", ShapeTownBlock, {22, 28, 20}, Fitted},
        {"warehouse", ShapeWarehouse, {28, 16, 34}, Fitted},
        {"watchtower", ShapeWatchtower, {9, 14, 9}, Fitted, SceneryGroup::Prop, 0.8f},
        {"tent", ShapeTent, {11, 7, 13}},
        {"bunker", ShapeBunker, {14, 7, 12}},
        {"lighthouse", ShapeLighthouse, {11, 36, 11}, Stretched, SceneryGroup::Prop, 0.7f},
        {"windmill", ShapeWindmill, {12, 24, 12}, Stretched, SceneryGroup::Prop, 0.8f},
        {"silo", ShapeSilo, {14, 16, 14}, Stretched, SceneryGroup::Prop, 0.85f},
        {"crane", ShapeCrane, {12, 40, 12}, Stretched, SceneryGroup::Prop, 0.4f},
        {"ruin", ShapeRuin, {14, 9, 10}},
    };
    return Kinds;
}

} // namespace bw
