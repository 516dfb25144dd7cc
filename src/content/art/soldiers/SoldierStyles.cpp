/*
 * Describes the look of each soldier and finds it by id. A style has two halves: the person, with
 * skin, hair, face features and a pack, and the outfit, with clothing colours and worn parts. Each
 * builder function sets plain values first and then assigns drawing lambdas, which run only when
 * called with a MeshBuilder. SoldierStyle searches the roster, calls the matching builder and
 * fills in the ids and the roundness that the builders leave out. Paint carries over from one
 * shape to the next inside a lambda, so reordering calls can change colours.
 */
#include "content/art/soldiers/SoldierStyles.h"

#include "content/art/figure/Tailoring.h"
#include "engine/Errors.h"

#include <string>

namespace bw {
namespace {

using namespace Palette;
using namespace Tailoring;

constexpr int CloseUpSides = 18;
constexpr Color Tan = Color::Hex(0xE8A977);
constexpr Color Brown = Color::Hex(0xB5764C);
constexpr Color Ginger = Color::Hex(0xD9662B);
constexpr Color Blond = Color::Hex(0xF2C14E);
constexpr Color Azure = Color::Hex(0x4FA8FF);

// The ellipsoid runs from -0.05 to 0.85 along Y, so the leaf grows out of `root` and `turn` swings
// it about that end. Size 1.35 puts the tip about 1.15 away. It sets its own paint and side count,
// so choose the paint again before drawing something else after it. Also serves for feathers and
// cloth tails.
void PaintLeaf(MeshBuilder& m, Color color, Vec3 root, Vec3 turn, float size) {
    m.At(root, turn, Vec3(size), [&] { m.Sides(6).Paint(color).Ellipsoid({0, 0.4F, 0}, {0.2F, 0.45F, 0.06F}); });
}

FigureStyle Sniper() {
    // The first braces fill the person and the second the outfit. Values not named keep their
    // defaults, and the ids are added later by SoldierStyle.
    FigureStyle style{{.scowl = 4},
                      {.jacket = Color::Hex(0x2F7FC4), .trousers = Navy, .boots = Leather, .trim = Leather}};
    style.person.features = [](MeshBuilder& m) {
        OnFace(m, {0.33F, -0.02F}, [&] {
            // Inside OnFace, z points away from the face. The layers end at 0.16 for the brass,
            // 0.17 for the glow and 0.18 for the cross, each 0.01 in front of the last so that
            // none is buried.
            m.Metal(Brass).Disc({0, 0, 0.06F}, Axis::Z, 0.26F, 0.2F, 0.03F);
            m.Glow(Lime).Disc({0, 0, 0.15F}, Axis::Z, 0.18F, 0.04F);
            m.Paint(Pine).Box({0, 0, 0.17F}, {0.36F, 0.03F, 0.02F}).Box({0, 0, 0.17F}, {0.03F, 0.36F, 0.02F});
        });
    };
    style.person.pack = [](MeshBuilder& m) {
        // Nine leaves fan out in steps of 24 degrees around 180, which is straight behind, so the
        // cloak spans 84 to 276 degrees and leaves the front open.
        for (int i = -4; i <= 4; ++i) {
            m.At({}, {0, 180 + 24.0F * static_cast<float>(i), 0}, [&] {
                PaintLeaf(m, i % 2 == 0 ? Leaf : Grass, {0, 1.3F, 0.5F}, {114, 0, 0}, 1.05F);
                // Only the middle five directions, -2 to 2, get a second leaf that hangs more
                // steeply: 162 degrees points it almost straight down, 114 mostly outwards.
                // Comparing the remainder with 0 also works for negative i, where it is 0 or -1.
                if (std::abs(i) < 3) {
                    PaintLeaf(m, i % 2 == 0 ? Pine : Leaf, {0, 1.05F, 0.62F}, {162, 0, 0}, 1.35F);
                }
            });
        }
    };
    style.outfit.hat = [](MeshBuilder& m) {
        OnCrown(m, [&] {
            Brim(m.Paint(Color::Hex(0x2F7FC4)), 1.38F, 0.14F);
            // Takes the blue that was set for the brim. The points are pairs of radius and height;
            // the brass band below is about 0.03 wider than this crown at both its edges, so it
            // lies on top.
            m.Lathe({}, Axis::Y, {{0.93F, 0}, {0.8F, 0.62F}, {0.66F, 0.72F}});
            m.Metal(Brass, 0.3F).Lathe({}, Axis::Y, {{0.94F, 0.1F}, {0.9F, 0.28F}});
            PaintLeaf(m, Grass, {-0.75F, 0.2F, 0.48F}, {0, -20, 25}, 1.1F);
            PaintLeaf(m, Leaf, {-0.75F, 0.2F, 0.44F}, {0, -20, 58}, 0.9F);
        });
    };
    style.outfit.chest = [](MeshBuilder& m) { Pouches(m, Navy, 0.62F); };
    return style;
}

FigureStyle Commando() {
    FigureStyle style{{.skin = Tan, .hair = Ink, .scowl = 20, .bulk = 1.12F},
                      {.trousers = Navy, .boots = Charcoal, .trim = Charcoal, .bareArms = true}};
    style.person.features = [](MeshBuilder& m) {
        m.Paint(Navy).MirrorX([&] {
            // Two stripes inside MirrorX make four, two on each cheek.
            for (const float height : {-0.26F, -0.36F}) {
                OnFace(m, {0.5F, height}, [&] { m.Box({}, {0.27F, 0.055F, 0.04F}); });
            }
        });
    };
    style.person.pack = [](MeshBuilder& m) {
        m.At({0, 0.65F, -0.7F}, {0, 0, 38}, [&] {
            // The sheath ends at 1.3 / 2 = 0.65 and the grip starts at 0.7. The guard, 0.1 high
            // and centred on 0.7, covers the gap between them.
            m.Paint(Leather).Box({}, {0.34F, 1.3F, 0.16F}, 0.06F).Cylinder({0, 0.7F, 0}, 0.1F, 0.6F);
            m.Metal(Brass).Box({0, 0.7F, 0}, {0.56F, 0.1F, 0.2F}).Ball({0, 1.32F, 0}, 0.14F);
        });
    };
    style.outfit.hat = [](MeshBuilder& m) {
        OnCrown(m, [&] {
            m.Paint(Amber).Lathe({}, Axis::Y, {{0.94F, -0.01F}, {0.86F, 0.25F}}).Ball({0.5F, 0.1F, -0.78F}, 0.16F);
            // Both tails start at the knot drawn just before and differ only in their angle, so
            // move all three together.
            PaintLeaf(m, Amber, {0.55F, 0.1F, -0.78F}, {0, 0, -80}, 1);
            PaintLeaf(m, Amber, {0.55F, 0.1F, -0.78F}, {0, 0, -120}, 1);
            m.Sides(6).Paint(Ink).Cone({0, 0.45F, 0}, 0.36F, 0.6F);
            // Seven locks taper from 0.33 to 0.02 while leaning outwards. The cone before them
            // fills the middle of the ring. This hair is part of the hat, so it belongs to the
            // outfit and not to the person.
            m.Around(7, Axis::Y, [&] { m.Tube({0, 0.25F, 0.45F}, {0.1F, 0.85F, 0.76F}, 0.33F, 0.02F); });
        });
    };
    style.outfit.chest = [](MeshBuilder& m) { Bandolier(m, Copper); };
    return style;
}

FigureStyle AntiAir() {
    FigureStyle style{{.skin = Brown, .hair = Ink, .scowl = -6}, {.jacket = Azure, .trousers = Blue, .trim = Snow}};
    style.person.features = [](MeshBuilder& m) {
        // The bridge reaches 0.1 to each side, and the rings begin at 0.33 - 0.24 = 0.09, so they
        // just touch.
        m.Metal(Brass).Box({0, 0, 0.86F}, {0.2F, 0.05F, 0.05F});
        m.MirrorX([&] { OnFace(m, {0.33F, -0.02F}, [&] { m.Torus({0, 0, 0.06F}, Axis::Z, 0.24F, 0.035F); }); });
    };
    style.person.pack = [](MeshBuilder& m) {
        m.Paint(Navy).Box({0, 0.6F, -0.8F}, {1.05F, 1, 0.55F}, 0.1F);
        m.Metal(Steel).Tube({-0.4F, 0.9F, -0.95F}, {-1.3F, 2, -1}, 0.06F);
        m.At({-1.35F, 2.1F, -1}, {-25, -25, 0}, [&] {
            // The profile runs out along the back of the dish and returns along the front, both
            // ends on the axis, which gives it thickness and no hole. Its origin is close to the
            // upper end of the mast.
            m.Paint(Snow).Lathe({}, Axis::Z, {{0, -0.14F}, {0.35F, -0.06F}, {0.62F, 0.16F}, {0.3F, 0.03F}, {0, 0}});
            m.Metal(Brass).Tube({}, {0, 0, 0.4F}, 0.04F).Glow(Amber).Ball({0, 0, 0.42F}, 0.1F);
        });
    };
    style.outfit.hat = [](MeshBuilder& m) {
        OnCrown(m, [&] {
            Brim(m.Metal(Azure, 0.4F).Dome({}, {0.94F, 0.74F, 0.92F}), 1.3F, 0.08F);
            m.Paint(Snow).Lathe({}, Axis::Y, {{0.95F, 0.12F}, {0.88F, 0.32F}});
        });
        EarCups(m, Amber, Snow);
    };
    style.outfit.chest = [](MeshBuilder& m) {
        Braces(m.Paint(Snow));
        // With radius 0.14 at x = 0.13, the barrel crosses the middle by 0.01 and merges with its
        // mirror image into one pair of glasses.
        m.Metal(Charcoal, 0.3F).MirrorX([&] { m.Cone({0.13F, 0.5F, 0.7F}, 0.14F, 0.4F, 0.1F); });
    };
    return style;
}

FigureStyle Tank() {
    FigureStyle style{{.hair = Ginger, .bulk = 1.15F},
                      {.jacket = Navy, .trousers = Navy, .boots = Charcoal, .gloves = Leather}};
    style.person.features = [](MeshBuilder& m) { Moustache(m.Paint(Ginger), 1.6F); };
    style.person.pack = [](MeshBuilder& m) {
        m.MirrorX([&] {
            // Leaning each cylinder outwards by 24 degrees turns the mirrored pair into a V.
            m.At({0.22F, 0, -0.85F}, {-6, 0, -24}, [&] {
                m.Metal(Brass).Cylinder({}, 0.24F, 1.3F).Cylinder({}, 0.28F, 0.1F);
                // The nose starts at 1.3, the height of the cylinder, and at nearly its radius, so
                // a longer body needs this moved too.
                m.Metal(Copper).Lathe({0, 1.3F, 0}, Axis::Y, {{0.23F, 0}, {0.19F, 0.3F}, {0, 0.62F}});
            });
        });
    };
    style.outfit.hat = [](MeshBuilder& m) {
        OnCrown(m, [&] {
            m.Paint(Navy).Dome({}, {0.99F, 0.76F, 0.96F});
            m.Paint(Blue).Row(3, {0.4F, 0, 0}, [&] { m.Ellipsoid({-0.4F, 0.42F, -0.05F}, {0.15F, 0.45F, 0.8F}); });
            Goggles(m, Brass);
        });
        m.Paint(Navy).MirrorX([&] { m.RoundBox({0.9F, -0.12F, -0.05F}, {0.26F, 0.95F, 0.66F}, 0.12F); });
    };
    style.outfit.chest = [](MeshBuilder& m) {
        Collar(m.Paint(Amber), 0.13F);
        // Moving the buttons 0.22 off the middle and mirroring them gives two columns.
        m.Metal(Brass).MirrorX([&] { Buttons(m, 0.22F); });
    };
    style.outfit.knee = [](MeshBuilder& m) { KneePad(m.Paint(Leather)); };
    return style;
}

FigureStyle WarHawk() {
    FigureStyle style{{.skin = Tan}, {.trousers = Blue, .boots = Snow, .trim = Ink, .gloves = Snow}};
    style.person.features = [](MeshBuilder& m) {
        m.Metal(Brass).Box({0, 0.06F, 0.86F}, {0.3F, 0.05F, 0.06F});
        m.MirrorX([&] {
            OnFace(m, {0.33F, -0.02F}, [&] {
                // The brass ellipsoid is 0.03 larger than the dark one in both directions and lies
                // further back, so it shows only as a rim around the lens.
                m.Ellipsoid({0, 0, 0.05F}, {0.29F, 0.23F, 0.04F})
                    .Metal(Ink)
                    .Ellipsoid({0, 0, 0.07F}, {0.26F, 0.2F, 0.06F});
                m.Glow(Sky).Beam({-0.08F, -0.06F, 0.125F}, {0.06F, 0.1F, 0.12F}, {0.02F, 0.04F});
            });
        });
    };
    style.person.pack = [](MeshBuilder& m) {
        m.Metal(Snow, 0.3F).Capsule({0, 0.4F, -0.85F}, {0, 0.8F, -0.85F}, 0.42F);
        m.Metal(Brass).Tube({0, 0.9F, -1}, {0, 1.1F, -1.35F}, 0.12F);
        // The 45 degree turn sets the four blades as an X instead of a plus. The hub is drawn
        // while the paint is still brass.
        m.At({0, 1.1F, -1.35F}, {0, 0, 45}, [&] {
            m.Ball({}, 0.2F).Around(4, Axis::Z, [&] {
                // The blade spans 0.15 to 1.55: its inner end is hidden in the hub of radius 0.2,
                // and the amber tip, starting at 1.54, overlaps its outer end.
                m.Paint(Charcoal).Box({0, 0.85F, 0}, {0.28F, 1.4F, 0.06F});
                m.Paint(Amber).Box({0, 1.66F, 0}, {0.28F, 0.24F, 0.06F});
            });
        });
    };
    style.outfit.hat = [](MeshBuilder& m) {
        Hood(m.Metal(Snow, 0.4F));
        OnCrown(m, [&] {
            m.Dome({}, {1, 0.8F, 1});
            // Half as wide as the white dome but slightly taller and deeper, so it breaks through
            // only along the middle, as a stripe.
            m.Metal(Blue, 0.4F).Dome({}, {0.5F, 0.85F, 1.05F});
        });
        EarCups(m, Blue, Brass);
        m.Sides(8).Paint(Ink).Pipe({{-1, -0.2F, 0.2F}, {-0.8F, -0.45F, 0.65F}, {-0.42F, -0.5F, 0.85F}}, 0.04F);
        // Closes the end of the boom, in the same ink and with the same eight sides.
        m.Ball({-0.4F, -0.5F, 0.85F}, 0.1F);
    };
    style.outfit.chest = [](MeshBuilder& m) {
        Collar(m.Paint(Orange), 0.17F);
        // Orange from the collar. Each half covers x from 0.06 to 0.5, which leaves an opening
        // 0.12 wide down the front.
        m.MirrorX([&] { m.RoundBox({0.28F, 0.68F, 0.52F}, {0.44F, 0.9F, 0.34F}, 0.15F); });
        Wrap(m.Paint(Ink), 0.42F, 0.54F, 0.03F);
    };
    return style;
}

FigureStyle SkyHunter() {
    FigureStyle style{{.hair = Ginger, .scowl = 2, .bulk = 0.92F},
                      {.trousers = Cream, .boots = Leather, .gloves = Leather}};
    style.person.features = [](MeshBuilder& m) {
        m.MirrorX([&] {
            OnFace(m, {0.56F, -0.28F}, [&] { m.Paint(Lighter(Pink, 0.2F)).Ellipsoid({}, {0.12F, 0.08F, 0.025F}); });
            OnFace(m, {0.48F, 0.1F}, [&] {
                m.Paint(Ink).Tube({-0.1F, 0.04F, 0.03F}, {0.12F, 0.07F, 0.03F}, 0.04F, 0.01F);
            });
            // The plait is drawn on the person, in the hair colour given above; change both
            // together.
            m.Paint(Ginger).Capsule({0.92F, -0.35F, -0.25F}, {1.15F, -0.62F, -0.3F}, 0.16F, 0.26F);
            m.Tube({1.18F, -0.68F, -0.3F}, {1.42F, -1, -0.3F}, 0.24F, 0.02F);
        });
    };
    style.person.pack = [](MeshBuilder& m) {
        m.MirrorX([&] {
            m.Metal(Brass).Capsule({0.27F, 0.4F, -0.82F}, {0.27F, 0.95F, -0.82F}, 0.26F);
            // Narrows upwards from 0.24 to 0.12 and ends at 0.25, inside the tank, whose rounded
            // bottom is at 0.4 - 0.26 = 0.14.
            m.Metal(Gunmetal).Cone({0.27F, -0.05F, -0.82F}, 0.24F, 0.3F, 0.12F);
            m.Metal(Snow, 0.3F)
                .Extrude({0, 0, -0.85F}, Axis::Z,
                         {{0.4F, 1},
                          {2.25F, 1.5F},
                          {2.05F, 1},
                          {1.75F, 0.95F},
                          {1.65F, 0.65F},
                          {1.3F, 0.65F},
                          {1.15F, 0.4F},
                          {0.4F, 0.4F}},
                         0.12F);
            // Runs along the first two points of the wing's outline, its leading edge, so those
            // numbers have to change in both places.
            m.Paint(Azure).Beam({0.4F, 1, -0.85F}, {2.25F, 1.5F, -0.85F}, {0.18F, 0.14F});
        });
    };
    style.outfit.hat = [](MeshBuilder& m) {
        OnCrown(m, [&] {
            m.Paint(Leather).Dome({}, {0.98F, 0.74F, 0.96F}).Paint(Cream).Torus({}, Axis::Y, 0.92F, 0.09F);
            Goggles(m, Brass);
            m.MirrorX([&] {
                PaintLeaf(m, Snow, {0.88F, 0.2F, 0}, {0, 15, -22}, 1);
                PaintLeaf(m, Snow, {0.88F, 0.2F, -0.05F}, {0, 15, -55}, 0.8F);
            });
        });
    };
    style.outfit.chest = [](MeshBuilder& m) {
        Collar(m.Paint(Snow), 0.16F);
        PaintLeaf(m, Snow, {0.25F, 1.2F, 0.56F}, {170, 0, -8}, 0.85F);
        Buttons(m.Metal(Brass), -0.12F);
    };
    return style;
}

FigureStyle ShotgunShooter() {
    FigureStyle style{{.hair = Walnut, .scowl = 14},
                      {.jacket = Sky, .trousers = Blue, .boots = Leather, .trim = Walnut}};
    style.person.features = [](MeshBuilder& m) {
        m.Paint(Walnut).Ellipsoid({0, -0.72F, 0.48F}, {0.52F, 0.32F, 0.38F});
        m.MirrorX([&] { m.Capsule({0.76F, -0.15F, 0.3F}, {0.42F, -0.56F, 0.52F}, 0.12F, 0.22F); });
        // The beard, whiskers and moustache share one call to Paint.
        Moustache(m, 1.1F);
    };
    style.person.pack = [](MeshBuilder& m) {
        // Each coil is shifted by about 0.12 and is 0.15 thick, so the three overlap like a wound
        // rope.
        m.Paint(Khaki).Row(3, {0.03F, -0.03F, -0.11F}, [&] { m.Torus({0, 0.62F, -0.66F}, Axis::Z, 0.42F, 0.075F); });
    };
    style.outfit.hat = [](MeshBuilder& m) {
        OnCrown(m, [&] {
            Brim(m.Paint(Navy), 1.3F, 0);
            m.MirrorX([&] {
                // Raised outwards by 38 degrees, this curls up the sides of the brim, which is
                // itself given a last value of 0.
                m.At({1.2F, 0.16F, 0}, {0, 0, 38}, [&] { m.Ellipsoid({}, {0.42F, 0.08F, 0.88F}); });
                m.Ellipsoid({0.24F, 0.62F, 0}, {0.46F, 0.38F, 0.68F});
            });
            m.Lathe({}, Axis::Y, {{0.88F, 0}, {0.69F, 0.68F}});
            // The argument is evaluated first: the brass band is drawn, and Star then gets the
            // builder with brass still chosen.
            Star(m.Metal(Brass).Lathe({}, Axis::Y, {{0.89F, 0.1F}, {0.85F, 0.24F}}), {0, 0.45F, 0.76F}, 0.22F);
        });
    };
    style.outfit.chest = [](MeshBuilder& m) {
        Wrap(m.Paint(Navy), 0.1F, 1.15F, 0.04F);
        Bandolier(m, Orange);
    };
    style.outfit.foot = [](MeshBuilder& m) {
        m.Metal(Brass).Extrude({0, -0.08F, -0.46F}, Axis::X, StarOutline(6, 0.17F, 0.08F), 0.05F);
    };
    return style;
}

FigureStyle AutoRifler() {
    FigureStyle style{{.scowl = -2}, {.trousers = Navy, .boots = Leather}};
    style.person.features = [](MeshBuilder& m) {
        m.Sides(6).Paint(Clay).MirrorX([&] {
            // Positions on the face, not in space; OnFace places each one, and the mirror makes
            // six freckles out of three.
            for (const Vec2& freckle : {Vec2{0.42F, -0.28F}, Vec2{0.55F, -0.25F}, Vec2{0.5F, -0.35F}}) {
                OnFace(m, freckle, [&] { m.Ellipsoid({}, {0.035F, 0.035F, 0.015F}); });
            }
        });
    };
    style.person.pack = [](MeshBuilder& m) {
        m.Paint(Leather).RoundBox({0, 0.55F, -0.8F}, {1.1F, 0.95F, 0.55F}, 0.16F);
        m.Paint(Walnut).Box({0, 0.45F, -1.1F}, {0.6F, 0.42F, 0.16F}, 0.05F);
        m.Paint(Sand).Disc({0, 1.22F, -0.9F}, Axis::X, 0.26F, 1.6F, 0.08F);
        // The straps have radius 0.28 around a roll of 0.26, so they stand out by 0.02.
        m.Paint(Walnut).MirrorX([&] { m.Disc({0.42F, 1.22F, -0.9F}, Axis::X, 0.28F, 0.1F); });
    };
    style.outfit.hat = [](MeshBuilder& m) {
        OnCrown(m, [&] {
            Helmet(m, Blue, Navy);
            m.Metal(Brass).At({0, 0.42F, 0.84F}, {-32, 0, 0}, [&] { Star(m, {}, 0.29F); });
        });
    };
    style.outfit.chest = [](MeshBuilder& m) {
        Braces(m.Paint(Leather));
        Pouches(m, Leather, 0.34F);
        Buttons(m.Metal(Brass), 0);
    };
    return style;
}

FigureStyle GiantKiller() {
    FigureStyle style{{.hair = Blond, .scowl = 18, .bulk = 1.1F},
                      {.trousers = Gunmetal, .boots = Walnut, .trim = Cream, .bareArms = true}};
    style.person.features = [](MeshBuilder& m) {
        // On the negative side and without MirrorX, so that one eye stays uncovered.
        OnFace(m, {-0.33F, -0.02F}, [&] { m.Paint(Ink).Ellipsoid({0, 0, 0.03F}, {0.22F, 0.23F, 0.08F}); });
        Moustache(m.Paint(Blond), 1.25F);
        m.Ellipsoid({0, -0.74F, 0.52F}, {0.42F, 0.24F, 0.3F}).Tube({0, -0.8F, 0.66F}, {0, -1.3F, 0.8F}, 0.22F, 0.04F);
        // At this height the beard has thinned to about 0.14 and moved forward to z = 0.72, so the
        // ring of radius 0.18 fits closely around it. Another slope or length of beard needs a new
        // position.
        m.Metal(Copper).Disc({0, -1.02F, 0.72F}, Axis::Y, 0.18F, 0.1F);
    };
    style.person.pack = [](MeshBuilder& m) {
        m.Paint(Blue).Disc({0, 0.65F, -0.74F}, Axis::Z, 0.88F, 0.14F);
        // The shield's outer face is at -0.74 - 0.07 = -0.81. The cross is centred there and rises
        // 0.015 from it.
        m.Paint(Snow).Box({0, 0.65F, -0.81F}, {1.7F, 0.26F, 0.03F}).Box({0, 0.65F, -0.81F}, {0.26F, 1.7F, 0.03F});
        m.Metal(Brass).Torus({0, 0.65F, -0.74F}, Axis::Z, 0.88F, 0.1F).Ball({0, 0.65F, -0.78F}, 0.24F);
    };
    style.outfit.hat = [](MeshBuilder& m) {
        OnCrown(m, [&] {
            Helmet(m, Blue, Brass);
            m.Metal(Brass).Dome({}, {0.3F, 0.89F, 1.03F}).MirrorX([&] {
                m.Paint(Cream).Capsule({0.8F, 0.4F, 0}, {1.25F, 0.6F, 0}, 0.23F, 0.18F);
                // Continues the horn from where the capsule ends, with the same radius of 0.18, so
                // the bend shows no step.
                m.Tube({1.26F, 0.6F, 0}, {1.3F, 1.25F, 0.1F}, 0.18F, 0.02F);
            });
        });
    };
    style.outfit.chest = [](MeshBuilder& m) {
        Collar(m.Paint(Cream), 0.22F);
        m.Metal(Brass).MirrorX([&] { m.Disc({0.36F, 0.78F, 0.54F}, Axis::Z, 0.17F, 0.14F, 0.04F); });
    };
    style.outfit.shoulder = [](MeshBuilder& m) {
        m.Paint(Cream).Icosphere({0, 0.08F, 0}, {0.42F, 0.32F, 0.42F}, 1, 0.12F);
    };
    style.outfit.hips = [](MeshBuilder& m) { Skirt(m.Paint(Blue), 0.05F, -0.35F); };
    return style;
}

// Holds the builder function instead of a finished style, so the table can be constexpr and only
// the requested style is built.
struct Recruit {
    std::string_view id;
    FigureStyle (*style)();
};

// A new soldier needs both a builder and a row here. Ids are matched exactly, and if one were
// listed twice the first row would win.
constexpr Recruit Roster[] = {
    {"sniper", Sniper},
    {"commando", Commando},
    {"anti_air", AntiAir},
    {"tank", Tank},
    {"war_hawk", WarHawk},
    {"sky_hunter", SkyHunter},
    {"shotgun_shooter", ShotgunShooter},
    {"auto_rifler", AutoRifler},
    {"giant_killer", GiantKiller},
};

} // namespace

// Returns a fresh style on each call, so the caller may change it freely. An id that is not in the
// roster, an empty one included, throws GameError.
FigureStyle SoldierStyle(std::string_view soldierId) {
    for (const Recruit& recruit : Roster) {
        if (recruit.id == soldierId) {
            FigureStyle style = recruit.style();
            // Takes the id from the roster and not from the argument: it refers to a string
            // literal, which outlives whatever text the caller passed in.
            style.person.id = style.outfit.id = recruit.id;
            style.person.sides = CloseUpSides;
            return style;
        }
    }
    throw GameError("There is no soldier model \"" + std::string(soldierId) + "\"");
}

} // namespace bw
