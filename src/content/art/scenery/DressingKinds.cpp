/*
 * Builds the smaller props, from hay bales and market stalls to a snowman, along with a balloon, a
 * cargo ship and a rampart. As with the buildings, a table joins names to shape functions and
 * sizes. Only the rampart measures itself by `p.size`; the rest use fixed coordinates, so a change
 * to their outline should be matched by the size in the table. Several shapes rely on slightly
 * larger solids poking through others to show a second colour.
 */
#include "content/art/scenery/SceneryKind.h"

namespace bw {

namespace {

using namespace Palette;

void ShapeHay(MeshBuilder& m, SceneryPiece& p) {
    const Color straw = p.Varied(p.Main(Brass));
    // The three discs get narrower but thicker, 3.2, 3.3 and 3.4, so each shows 0.05 in front of
    // the one around it.
    m.Sides(10).Paint(straw).Disc({0, 1.9f, 0}, Axis::Z, 2, 3.2f);
    m.Paint(Lighter(straw, 0.35f)).Disc({0, 1.9f, 0}, Axis::Z, 1.3f, 3.3f);
    m.Sides(6).Paint(Bronze).Disc({0, 1.9f, 0}, Axis::Z, 0.5f, 3.4f);
}

void ShapeStall(MeshBuilder& m, SceneryPiece& p) {
    constexpr int Stripes = 5;
    constexpr int MiddleStripe = Stripes / 2;
    m.Paint(Wood).Box({0, 1.3f, 0}, {8, 2.6f, 4}).Paint(Plank).Box({0, 2.7f, 0}, {8.6f, 0.3f, 4.6f});
    m.MirrorX([&] { m.Row(2, {0, 0, 3.6f}, [&] { m.Box({3.8f, 5, -1.8f}, {0.35f, 4.6f, 0.35f}); }); });
    for (int i = 0; i < Stripes; ++i) {
        // Stripes are centred on the middle one: x runs from -3.6 to 3.6 in steps of 1.8, their
        // own width, so they meet without gaps and cover 9.
        const float x = 1.8f * static_cast<float>(i - MiddleStripe);
        m.Paint(i % 2 == 0 ? p.Main(Teal) : Cream);
        m.Extrude({x, 6.4f, 0}, Axis::X, {{-3, 0}, {-3, 0.9f}, {0, 2.4f}, {3, 0.9f}, {3, 0}}, 1.8f);
    }
    const std::array fruit{Orange, Lime, Yellow};
    for (int i = 0; i < 3; ++i) {
        m.Paint(fruit[i]).Icosphere({2.5f * static_cast<float>(i - 1), 3.1f, -0.6f}, {1.1f, 0.8f, 1.1f}, 0);
    }
}

void ShapeVent(MeshBuilder& m, SceneryPiece& p) {
    m.Paint(p.Main(Silver)).Box({0, 1, 0}, {3, 2, 2.4f}, 0.15f);
    m.Paint(Iron).Row(3, {0, 0.45f, 0}, [&] { m.Box({0, 0.55f, 0}, {2.2f, 0.2f, 2.5f}); });
    m.Sides(10).Paint(Charcoal).Cylinder({0, 2, 0}, 0.95f, 0.08f);
    m.Paint(Steel).Box({0, 2.1f, 0}, {1.7f, 0.08f, 0.3f}).Box({0, 2.1f, 0}, {0.3f, 0.1f, 1.7f});
}

void ShapeAmmoBox(MeshBuilder& m, SceneryPiece& p) {
    const Color paint = p.Main(Olive);
    m.Paint(paint).Box({0, 0.6f, 0}, {2.6f, 1.2f, 1.6f}, 0.08f).Paint(Yellow).Box({0, 0.6f, 0}, {1.6f, 0.25f, 1.66f});
    m.Paint(Darker(paint, 0.5f)).Box({0, 1.2f, 0}, {2.3f, 0.05f, 1.3f});
    // Four rounds 0.54 apart, starting at -0.81, end at 0.81 and so stand centred in the box.
    m.Sides(6).Row(4, {0.54f, 0, 0}, [&] {
        m.Metal(Brass).Cylinder({-0.81f, 1.2f, 0}, 0.23f, 0.45f).Metal(Copper).Cone({-0.81f, 1.65f, 0}, 0.23f, 0.45f);
    });
}

void ShapeSnowman(MeshBuilder& m, SceneryPiece& p) {
    m.Paint(White).Icosphere({0, 1.5f, 0}, Vec3(1.8f)).Icosphere({0, 4, 0}, Vec3(1.25f));
    m.Paint(p.Main(Teal)).Cylinder({0, 2.85f, 0}, 1.25f, 0.5f).Box({0.6f, 2.3f, -1.55f}, {0.5f, 1.4f, 0.3f});
    m.Paint(Charcoal).Cylinder({0, 4.9f, 0}, 1.2f, 0.15f).Cylinder({0, 5, 0}, 0.75f, 1);
    m.MirrorX([&] { m.Box({0.42f, 4.35f, -1.1f}, Vec3(0.26f)); });
    m.Sides(4).Paint(Orange).Tube({0, 3.95f, -1}, {0, 3.9f, -2.1f}, 0.24f, 0.02f);
    m.Paint(Walnut).MirrorX([&] { m.Tube({1.3f, 2.3f, 0}, {2.9f, 3.5f, 0}, 0.13f); });
}

void ShapeBalloon(MeshBuilder& m, SceneryPiece& p) {
    const Color cloth = p.Main(Orange);
    m.Sides(10).Glow(cloth, 0.3f).Lathe({}, Axis::Y, {{1.5f, 4.5f}, {5.4f, 9.5f}, {7, 13}});
    m.Lathe({}, Axis::Y, {{6.8f, 16}, {4.8f, 19.4f}, {1.4f, 21}});
    // The light band repeats the end rings of its neighbours, radius 7 at 13 and 6.8 at 16. Change
    // them together or the envelope opens.
    m.Glow(Cream, 0.3f).Lathe({}, Axis::Y, {{7, 13}, {6.8f, 16}});
    m.Paint(Wood).Box({0, 0.9f, 0}, {2.4f, 1.8f, 2.4f});
    m.MirrorX([&] { m.Beam({1, 1.8f, 0}, {1.4f, 4.6f, 0}, {0.2f, 0.2f}); });
}

void ShapeShip(MeshBuilder& m, SceneryPiece& p) {
    const MeshBuilder::Outline hull{{36, 0}, {26, 7}, {-33, 7}, {-35, 0}, {-33, -7}, {26, -7}};
    // The hull is 8 high and centred at 3, so it reaches 1 below zero and leaves no gap at the
    // waterline.
    m.Paint(p.Main(Navy)).Extrude({0, 3, 0}, Axis::Y, hull, 8, 1).Paint(White).Extrude({0, 6.8f, 0}, Axis::Y, hull, 1);
    m.Box({-24, 12.5f, 0}, {11, 11, 11}).Box({-24, 18.3f, 0}, {13, 0.8f, 13});
    m.Metal(Darker(Glass)).Row(2, {0, 4, 0}, [&] { m.Box({-23.5f, 12, 0}, {10.4f, 1.6f, 11.3f}); });
    m.Paint(Amber).Cylinder({-26, 18, 0}, 2, 5).Paint(Charcoal).Cylinder({-26, 23, 0}, 2.1f, 1);
    const std::array cargo{Teal, Orange, Green, Amber, Blue};
    for (int i = 0; i < 7; ++i) {
        // The integer division is intended: it gives the layer. Box 5 goes to column 1 of layer 1,
        // at x = -1 and y = 14.1, so four boxes carry three.
        const Vec3 cell(i % 4, i / 4, 0);
        m.Paint(cargo[i % cargo.size()]).Box(Vec3(-11, 9.5f, 0) + cell * Vec3(10, 4.6f, 0), {9.4f, 4.4f, 10});
    }
}

void ShapeRampart(MeshBuilder& m, SceneryPiece& p) {
    const Color stone = p.Main(p.theme == SceneryTheme::Desert ? p.colors.wall : Rock);
    // Battlement sizes follow the height. At 6 high this is 2.4: the wall between them is 3.6
    // high, and blocks 4.08 wide stand at a spacing of 7.2.
    const float merlon = p.size.y * 0.4f;
    m.Paint(Darker(stone, 0.08f)).Box({0, (p.size.y - merlon) / 2, 0}, p.size - Vec3(0, merlon, 0));
    Spread(m, {p.size.x, 0, 0}, merlon * 3, [&] {
        // Each block runs from the ground to full height and is 1.15 times as thick as the wall,
        // so its sides do not coincide with the wall's.
        m.Paint(p.Varied(stone)).Box({0, p.size.y / 2, 0}, {merlon * 1.7f, p.size.y, p.size.z * 1.15f}, merlon * 0.1f);
    });
}

} // namespace

std::span<const SceneryKind> DressingKinds() {
    using enum SceneryKind::Sizing;
    // Static, since the caller gets a view of the array and not a copy.
    static constexpr SceneryKind Kinds[] = {
        {"hay", ShapeHay, {4, 3.9f, 3.4f}},
        {"stall", ShapeStall, {9, 8.8f, 6}},
        {"vent", ShapeVent, {3, 2.2f, 2.5f}},
        {"ammo_box", ShapeAmmoBox, {2.6f, 2.1f, 1.7f}},
        {"snowman", ShapeSnowman, {5.8f, 6, 3.8f}},
        {"balloon", ShapeBalloon, {14, 21, 14}, Stretched, SceneryGroup::Sky},
        {"ship", ShapeShip, {71, 24, 14}, Stretched, SceneryGroup::Backdrop},
        {"rampart", ShapeRampart, {20, 6, 2}, Fitted},
    };
    return Kinds;
}

} // namespace bw
