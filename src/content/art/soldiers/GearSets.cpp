/*
 * Builds a fixed list of outfits, each a set of colours plus small drawing functions for parts
 * such as hat, chest and knee. A builder function fills in the colours first, then assigns a
 * lambda without captures to each part it shapes, leaving the others at Outfit's defaults. Nothing
 * is drawn until such a lambda is called with a MeshBuilder. In the coordinates used here Y is up,
 * +Z is the front and -Z the back. Paint chosen on the builder carries over to the shapes that
 * follow, so the order of calls inside a lambda decides the colours.
 */
#include "content/art/soldiers/GearSets.h"

#include "content/art/figure/Tailoring.h"

#include <array>

namespace bw {
namespace {

using namespace Palette;
using namespace Tailoring;

// Draws one tank and lets MirrorX supply the other. The rounded top ends at 0.95 + 0.24 = 1.19, so
// the valve, which starts at 1.15, is sunk 0.04 into it and leaves no gap.
void PaintTanks(MeshBuilder& m, Color color) {
    m.MirrorX([&] {
        m.Metal(color, 0.4F).Capsule({0.58F, 0.3F, -0.58F}, {0.58F, 0.95F, -0.58F}, 0.24F);
        m.Metal(Steel).Cylinder({0.58F, 1.15F, -0.58F}, 0.08F, 0.16F);
    });
}

// Sets no paint of its own: the ring takes what the caller chose, and that paint is still set
// afterwards. The squash makes a radius of 0.84 about 0.79 high.
void PaintFaceRing(MeshBuilder& m, float radius, float thickness) {
    m.At({0, 0, 0.48F}, {}, {1, 0.94F, 1}, [&] { m.Torus({}, Axis::Z, radius, thickness); });
}

// Turns a single ball about the axis, so the distance of `first` from that axis is the radius of
// the ring. With 16 tufts at 0.84 the centres lie about 0.33 apart; a wider ring needs more tufts
// or larger ones to stay closed.
void PaintFur(MeshBuilder& m, Vec3 axis, Vec3 first, int tufts, float size) {
    m.Sides(8).Paint(Snow).Around(tufts, axis, [&] { m.Ball(first, size); });
}

Outfit Scout() {
    Outfit set{.id = "scout", .jacket = Khaki, .trousers = Olive, .boots = Leather, .trim = Cream, .bareShins = true};
    set.hat = [](MeshBuilder& m) {
        OnCrown(m, [&] {
            m.Paint(Olive).Dome({}, {0.95F, 0.72F, 0.93F});
            Peak(m.Paint(Amber).Ball({0, 0.72F, 0}, 0.1F));
            // Halfway up a dome 0.72 high and 0.93 deep, the surface is at z = 0.93 * sqrt(1 -
            // 0.25), about 0.81. The star sits there and leans back to follow the slope, so
            // changing the dome means moving and tilting the star again.
            m.At({0, 0.36F, 0.79F}, {-34, 0, 0}, [&] { Star(m, {}, 0.2F); });
        });
    };
    set.chest = [](MeshBuilder& m) {
        Wrap(m.Paint(Olive), 0.1F, 0.9F, 0.03F);
        Pouches(m, Khaki, 0.45F);
        Collar(m.Paint(Amber), 0.13F);
        m.Tube({0, 1.12F, 0.54F}, {0, 0.65F, 0.68F}, 0.17F, 0.03F);
    };
    return set;
}

Outfit Desert() {
    Outfit set{.id = "desert", .jacket = Sand, .trousers = Khaki, .boots = Clay, .trim = Leather};
    set.hat = [](MeshBuilder& m) {
        // Drawn outside OnCrown, and so placed from the head rather than the crown. Flattened to
        // 0.6 of its depth around z = -0.55, the cloth reaches forward only to 0.05 and leaves the
        // face clear.
        m.Paint(Cream).At({0, -0.55F, -0.55F}, {}, {1, 1, 0.6F}, [&] { m.Cone({}, 1, 0.8F, 0.8F); });
        OnCrown(m, [&] {
            Brim(m.Paint(Sand).Dome({}, {0.94F, 0.9F, 0.93F}).Ball({0, 0.88F, 0}, 0.12F), 1.3F, 0.16F);
            Goggles(m, Leather);
        });
    };
    set.chest = [](MeshBuilder& m) {
        Collar(m.Paint(Copper), 0.17F);
        Pouches(m, Khaki, 0.68F);
        Buttons(m.Paint(Leather), 0);
    };
    set.hips = [](MeshBuilder& m) {
        // The flask hangs on one side only, so there is no MirrorX. Its top is at -0.1 + 0.26 =
        // 0.16, and the neck starts just inside it at 0.14.
        m.Paint(Teal).Disc({0.76F, -0.1F, 0}, Axis::X, 0.26F, 0.22F, 0.07F);
        m.Metal(Steel).Cylinder({0.78F, 0.14F, 0}, 0.07F, 0.12F);
    };
    return set;
}

Outfit Jungle() {
    Outfit set{.id = "jungle", .jacket = Leaf, .trousers = Pine, .boots = Walnut, .trim = Olive, .bareArms = true};
    set.hat = [](MeshBuilder& m) {
        OnCrown(m, [&] {
            Helmet(m, Pine, Olive);
            // Each turn adds both leaves, so seven turns give fourteen, with about 51 degrees
            // between neighbours of the same kind.
            m.Sides(6).Around(7, Axis::Y, [&] {
                m.Paint(Grass).At({0, 0.55F, 0.85F}, {-8, 0, 20}, [&] { m.Ellipsoid({}, {0.2F, 0.46F, 0.07F}); });
                m.Paint(Lime).At({0.15F, 0.92F, 0.3F}, {30, 25, 0}, [&] { m.Ellipsoid({}, {0.15F, 0.34F, 0.06F}); });
            });
        });
    };
    set.chest = [](MeshBuilder& m) {
        m.Paint(Pine)
            .Ellipsoid({-0.3F, 0.85F, 0.46F}, {0.26F, 0.17F, 0.14F})
            .Ellipsoid({0.3F, 0.35F, 0.46F}, {0.28F, 0.2F, 0.13F});
        Bandolier(m, Lime);
    };
    set.knee = [](MeshBuilder& m) { KneePad(m.Paint(Grass)); };
    return set;
}

Outfit Arctic() {
    // Being static, the colour can be named inside the lambdas below without a capture.
    static constexpr Color Ice = Color::Hex(0x7FD0F5);
    Outfit set{.id = "arctic", .jacket = Ice, .trousers = Snow, .boots = Ice, .trim = Snow, .gloves = Orange};
    set.hat = [](MeshBuilder& m) {
        Hood(m.Paint(Ice), 1.04F);
        PaintFur(m, Axis::Z, {0, 0.84F, 0.46F}, 16, 0.23F);
    };
    set.chest = [](MeshBuilder& m) {
        // The rolls sit at heights 0.28, 0.58 and 0.88. Their thickness radius of 0.23 is more
        // than half the 0.3 step, so they overlap into one padded body.
        m.Paint(Ice).At({}, {}, {1, 1, 0.8F}, [&] {
            m.Row(3, {0, 0.3F, 0}, [&] { m.Torus({0, 0.28F, 0}, Axis::Y, 0.6F, 0.23F); });
        });
        // The squashed rolls reach z = (0.6 + 0.23) * 0.8, about 0.66, and the front of this strip
        // is at 0.68, so it stays just visible over them.
        m.Paint(Orange).Box({0, 0.58F, 0.62F}, {0.12F, 0.95F, 0.12F});
    };
    set.knee = [](MeshBuilder& m) { PaintFur(m, Axis::Y, {0, -0.26F, 0.26F}, 8, 0.15F); };
    return set;
}

Outfit Diver() {
    // Designated initializers have to follow the order in which Outfit declares its fields, though
    // fields may be left out. The hood below repeats the jacket colour and the gloss of 0.35 by
    // hand, so change them together.
    Outfit set{.id = "diver",
               .jacket = Teal,
               .trousers = Charcoal,
               .boots = Yellow,
               .trim = Yellow,
               .gloves = Charcoal,
               .gloss = 0.35F};
    set.hat = [](MeshBuilder& m) {
        Hood(m.Metal(Teal, 0.35F));
        m.Paint(Yellow).At({0, 0.04F, 0.72F}, {}, {1, 0.52F, 1.8F}, [&] { m.Torus({}, Axis::Z, 0.66F, 0.1F); });
        m.Paint(Orange).Pipe(
            {{-0.2F, -0.5F, 0.75F}, {-0.75F, -0.55F, 0.6F}, {-1.08F, -0.2F, 0.35F}, {-1.12F, 1.05F, 0.2F}}, 0.09F);
        // Starts at y = 1, below the pipe's end at 1.05, and is wider than the pipe, 0.13 against
        // 0.09, so it hides that end.
        m.Paint(Yellow).Cylinder({-1.12F, 1, 0.2F}, 0.13F, 0.22F);
    };
    set.chest = [](MeshBuilder& m) {
        Braces(m.Paint(Charcoal));
        PaintTanks(m, Yellow);
        // The brass front is at 0.6 + 0.07 = 0.67 and the white one at 0.66 + 0.02 = 0.68. That
        // 0.01 keeps the dial from sharing a plane with its case.
        m.Metal(Brass)
            .Disc({0, 0.7F, 0.6F}, Axis::Z, 0.2F, 0.14F)
            .Paint(Snow)
            .Disc({0, 0.7F, 0.66F}, Axis::Z, 0.14F, 0.04F);
    };
    set.foot = [](MeshBuilder& m) {
        // The outline lies flat, its second coordinate pointing forward: narrow at the heel, then
        // spreading into three points at 1.3, 1.36 and 1.3.
        m.Paint(Yellow).Extrude(
            {0, -0.25F, 0}, Axis::Y,
            {{-0.28F, 0.3F}, {-0.48F, 1.3F}, {-0.2F, 1.2F}, {0, 1.36F}, {0.2F, 1.2F}, {0.48F, 1.3F}, {0.28F, 0.3F}},
            0.12F);
    };
    return set;
}

Outfit Firefighter() {
    Outfit set{.id = "firefighter",
               .jacket = Charcoal,
               .trousers = Charcoal,
               .boots = Orange,
               .trim = Yellow,
               .gloves = Orange};
    set.hat = [](MeshBuilder& m) {
        OnCrown(m, [&] {
            // The second dome is only 0.2 wide but taller than the first, so just a ridge of it
            // shows along the middle. The flat ellipsoid is shifted back, which makes the brim
            // reach 1.67 behind and 1.17 in front.
            m.Metal(Orange, 0.5F)
                .Dome({}, {0.96F, 0.8F, 0.94F})
                .Dome({}, {0.2F, 1, 1})
                .Ellipsoid({0, 0, -0.25F}, {1.18F, 0.1F, 1.42F});
            m.At({0, 0.45F, 0.96F}, {-8, 0, 0}, [&] {
                m.Metal(Brass).Extrude(
                    {}, Axis::Z, {{-0.3F, -0.35F}, {-0.36F, 0.2F}, {0, 0.48F}, {0.36F, 0.2F}, {0.3F, -0.35F}}, 0.1F);
                Star(m.Paint(Copper), {0, 0, 0.03F}, 0.2F);
            });
        });
    };
    set.chest = [](MeshBuilder& m) {
        Wrap(m.Paint(Yellow), 0.25F, 0.42F, 0.02F);
        Wrap(m, 0.7F, 0.87F, 0.02F);
        Collar(m.Paint(Gunmetal), 0.14F);
        PaintTanks(m, Orange);
        Buttons(m.Metal(Silver), 0);
    };
    set.shoulder = [](MeshBuilder& m) { m.Paint(Yellow).Disc({0, -0.3F, 0}, Axis::Y, 0.3F, 0.16F); };
    return set;
}

Outfit Hazmat() {
    Outfit set{.id = "hazmat",
               .jacket = Yellow,
               .trousers = Yellow,
               .boots = Charcoal,
               .trim = Charcoal,
               .gloves = Green,
               .gloss = 0.25F};
    set.hat = [](MeshBuilder& m) {
        Hood(m.Metal(Yellow, 0.25F), 1.06F);
        PaintFaceRing(m.Paint(Charcoal), 0.84F, 0.1F);
        // Still charcoal from the call above, because PaintFaceRing leaves the paint alone.
        m.Ellipsoid({0, -0.48F, 0.72F}, {0.42F, 0.33F, 0.34F})
            .Metal(Steel)
            .Disc({0, -0.5F, 1.04F}, Axis::Z, 0.16F, 0.1F);
        m.Paint(Green).MirrorX([&] { m.Tube({0.3F, -0.52F, 0.78F}, {0.64F, -0.64F, 0.95F}, 0.22F); });
    };
    set.chest = [](MeshBuilder& m) {
        PaintTanks(m, Lime);
        m.Paint(Charcoal).Disc({0, 0.62F, 0.56F}, Axis::Z, 0.34F, 0.14F);
        // Three wedges, 120 degrees apart, are placed at z = 0.63, exactly the front of the disc
        // behind them (0.56 + 0.07). Their tips start 0.03 from the centre, so they do not meet.
        m.Glow(Lime).At({0, 0.62F, 0.63F}, [&] {
            m.Around(3, Axis::Z, [&] { m.Extrude({}, Axis::Z, {{0, 0.03F}, {-0.13F, 0.25F}, {0.13F, 0.25F}}, 0.04F); });
        });
    };
    set.knee = [](MeshBuilder& m) { KneePad(m.Paint(Green)); };
    return set;
}

/// Three overlapping plates, each a step wider than the one above.
void PaintLamellae(MeshBuilder& m, Vec3 top, float radius, float step) {
    for (const float tier : {0.0F, 1.0F, 2.0F}) {
        // A cone grows upwards from its base, hence the extra step: the first plate then ends
        // level with `top`. At the shoulder, top 0.3 and step 0.19 give bases at 0.11, -0.08 and
        // -0.27.
        const Vec3 base = top - Vec3(0, step * (tier + 1), 0);
        const float rim = radius + step * 0.45F * (tier + 1);
        // The rim widens by 0.45 of a step per plate while a plate narrows by 0.6 towards its top,
        // so each one begins 0.15 of a step inside the rim above. At the shoulder the second plate
        // starts at 0.297 under a rim of 0.326.
        m.Metal(Purple, 0.4F).Cone(base, rim, step, rim - step * 0.6F);
        m.Metal(Brass).Disc(base, Axis::Y, rim + 0.01F, 0.05F);
    }
}

Outfit Samurai() {
    Outfit set{.id = "samurai", .jacket = Ink, .trousers = Ink, .boots = Purple, .gloves = Ink, .gloss = 0.2F};
    set.hat = [](MeshBuilder& m) {
        m.At({0, 0.25F, -0.5F}, {}, {1.1F, 1, 0.62F}, [&] { PaintLamellae(m, {}, 0.8F, 0.24F); });
        OnCrown(m, [&] {
            Helmet(m, Purple, Ink);
            m.Metal(Brass).Disc({0, 0.3F, 1}, Axis::Z, 0.2F, 0.16F, 0.04F).MirrorX([&] {
                // The outline has an edge on x = 0, where the two mirrored halves meet to form one
                // crest.
                m.Extrude({0, 0.3F, 0.98F}, Axis::Z,
                          {{0, -0.1F}, {0.55F, 0.2F}, {0.8F, 1.05F}, {0.4F, 0.42F}, {0, 0.15F}}, 0.08F);
            });
        });
    };
    set.chest = [](MeshBuilder& m) {
        Wrap(m.Metal(Purple, 0.4F), 0.1F, 1.05F, 0.05F);
        // The bands are 0.07 thick over a plate of 0.05, so they stand out by 0.02; with equal
        // thickness they would be lost in it.
        for (const float height : {0.25F, 0.5F, 0.98F}) {
            Wrap(m.Metal(Brass), height, height + 0.06F, 0.07F);
        }
        m.Disc({0, 0.76F, 0.64F}, Axis::Z, 0.15F, 0.08F);
    };
    set.shoulder = [](MeshBuilder& m) { PaintLamellae(m, {0, 0.3F, 0}, 0.24F, 0.19F); };
    set.hips = [](MeshBuilder& m) {
        m.At({}, {}, {1, 1, 0.8F}, [&] { PaintLamellae(m, {0, 0.06F, 0}, 0.72F, 0.16F); });
    };
    set.knee = [](MeshBuilder& m) { KneePad(m.Metal(Brass)); };
    return set;
}

Outfit Knight() {
    Outfit set{.id = "knight",
               .jacket = Steel,
               .trousers = Iron,
               .boots = Silver,
               .trim = Blue,
               .gloves = Silver,
               .gloss = 0.8F};
    set.hat = [](MeshBuilder& m) {
        Hood(m.Metal(Steel), 1.02F);
        OnCrown(m, [&] {
            m.Metal(Silver)
                .Dome({}, {1, 0.85F, 1})
                .Extrude({0, 0.2F, 0}, Axis::Y, {{-1, 0}, {-0.8F, 0.75F}, {0, 1.25F}, {0.8F, 0.75F}, {1, 0}}, 0.4F,
                         0.05F);
            m.Paint(Ink).MirrorX([&] {
                // The step follows the visor's edge, which falls from z = 1.25 to 0.75 over 0.8 of
                // width: 0.2 * -0.625 = -0.125. Reshaping the visor means working this out again,
                // or the slits sink in or float.
                m.Row(3, {0.2F, 0, -0.125F}, [&] { m.Box({0.16F, 0.2F, 1.11F}, {0.07F, 0.22F, 0.1F}); });
            });
            // Both capsules share the point at height 1.15 and the radius 0.28 there, so the plume
            // bends without a step.
            m.Paint(Blue)
                .Capsule({0, 0.85F, 0}, {0, 1.15F, -0.3F}, 0.12F, 0.28F)
                .Capsule({0, 1.15F, -0.3F}, {0, 0.85F, -1.05F}, 0.28F, 0.12F);
        });
        m.Metal(Brass).MirrorX([&] { m.Ball({0.98F, 0.42F, 0}, 0.15F); });
    };
    set.chest = [](MeshBuilder& m) {
        Wrap(m.Metal(Silver), 0.2F, 1.15F, 0.06F);
        m.Paint(Blue).Extrude({0, 0.65F, 0.62F}, Axis::Z,
                              {{-0.32F, 0.32F}, {0.32F, 0.32F}, {0.3F, -0.12F}, {0, -0.4F}, {-0.3F, -0.12F}}, 0.14F);
        Star(m.Metal(Brass), {0, 0.67F, 0.66F}, 0.2F);
    };
    set.shoulder = [](MeshBuilder& m) {
        ShoulderPad(m.Metal(Silver));
        m.Metal(Brass).Disc({0, -0.1F, 0}, Axis::Y, 0.44F, 0.08F);
    };
    set.hips = [](MeshBuilder& m) { Skirt(m.Metal(Silver), 0.05F, -0.3F); };
    set.knee = [](MeshBuilder& m) { KneePad(m.Metal(Brass)); };
    return set;
}

Outfit Astronaut() {
    Outfit set{.id = "astronaut",
               .jacket = Snow,
               .trousers = Snow,
               .boots = Steel,
               .trim = Orange,
               .gloves = Steel,
               .gloss = 0.2F};
    set.hat = [](MeshBuilder& m) {
        Hood(m.Metal(Snow, 0.5F), 1.16F);
        PaintFaceRing(m.Metal(Brass), 0.92F, 0.12F);
        // Squashed by the same 0.94 as the ring, so the pane keeps fitting inside it. The cups
        // below are likewise widened by the hood's own 1.16.
        m.Paint(Navy).At({}, {}, {1, 0.94F, 1}, [&] { m.Disc({0, 0, 0.45F}, Axis::Z, 0.9F, 0.04F); });
        m.At({}, {}, {1.16F, 1, 1}, [&] { EarCups(m, Steel, Orange); });
        m.Metal(Steel).Tube({1.15F, 0.2F, 0}, {1.2F, 1.15F, 0}, 0.035F).Glow(Cyan).Ball({1.2F, 1.2F, 0}, 0.11F);
    };
    set.chest = [](MeshBuilder& m) {
        Collar(m.Metal(Steel), 0.16F);
        PaintTanks(m, Silver);
        m.Paint(Gunmetal).Box({0, 0.6F, 0.6F}, {0.76F, 0.5F, 0.22F}, 0.06F);
        // The box front is at 0.6 + 0.11 = 0.71. The lights are centred on that plane, half sunk
        // and half showing.
        m.Glow(Cyan).Box({0, 0.7F, 0.71F}, {0.52F, 0.14F, 0.03F});
        m.Glow(Orange).Row(3, {0.2F, 0, 0}, [&] { m.Disc({-0.2F, 0.5F, 0.71F}, Axis::Z, 0.06F, 0.05F); });
    };
    set.shoulder = [](MeshBuilder& m) { m.Paint(Blue).Torus({0, -0.22F, 0}, Axis::Y, 0.27F, 0.08F); };
    set.knee = [](MeshBuilder& m) { KneePad(m.Paint(Blue)); };
    set.foot = [](MeshBuilder& m) { m.Glow(Cyan).Box({0, -0.2F, 0.15F}, {0.7F, 0.06F, 0.4F}); };
    return set;
}

Outfit Royal() {
    Outfit set{.id = "royal", .jacket = Gem, .trousers = Snow, .boots = Brass, .gloves = Snow, .gloss = 0.3F};
    set.hat = [](MeshBuilder& m) {
        OnCrown(m, [&] {
            m.Paint(Purple)
                .Dome({0, 0.2F, 0}, {0.82F, 0.68F, 0.8F})
                .Paint(Snow)
                .Torus({0, 0.05F, 0}, Axis::Y, 0.88F, 0.13F);
            // Sides(8) comes after the cone, so the band itself keeps its finer rounding. The
            // points are 0.68 wide and stand about 0.65 apart at radius 0.85, so their feet
            // overlap and close the crown.
            m.Metal(Brass).Cone({0, 0.1F, 0}, 0.88F, 0.35F, 0.94F).Sides(8).Around(8, Axis::Y, [&] {
                m.At({0, 0.42F, 0.85F}, {12, 0, 0}, [&] {
                    m.Extrude({}, Axis::Z, {{-0.34F, 0}, {0, 0.52F}, {0.34F, 0}}, 0.1F).Ball({0, 0.55F, 0}, 0.1F);
                });
                m.Metal(Cyan).Icosphere({0, 0.32F, 0.92F}, {0.11F, 0.13F, 0.08F}, 0);
            });
        });
    };
    set.chest = [](MeshBuilder& m) {
        m.Paint(Purple).Taper({0, 0.1F, -0.82F}, {2.1F, 2.2F, 0.12F}, {0.55F, 1}, {0, 0.32F});
        // The cape's hem is at 0.1 - 1.1 = -1, where this roll lies. The white paint then also
        // serves the collar.
        m.Paint(Snow).Capsule({-1, -1, -0.82F}, {1, -1, -0.82F}, 0.13F).Box({0, 0.55F, 0.57F}, {0.26F, 1, 0.12F});
        Collar(m, 0.22F);
        m.Metal(Brass)
            .Disc({0, 0.72F, 0.66F}, Axis::Z, 0.22F, 0.1F)
            .Metal(Cyan)
            .Icosphere({0, 0.72F, 0.71F}, Vec3(0.13F), 0);
    };
    set.shoulder = [](MeshBuilder& m) { ShoulderPad(m.Metal(Brass)); };
    set.hips = [](MeshBuilder& m) { Skirt(m.Paint(Gem), 0.05F, -0.32F); };
    set.foot = [](MeshBuilder& m) { m.Metal(Gem).Icosphere({0, 0, 0.48F}, Vec3(0.14F), 0); };
    return set;
}

} // namespace

std::span<const Outfit> GearSets() {
    // Built on the first call and kept for the rest of the program, so the returned span stays
    // valid. The array's length follows from the list; a new outfit only needs an entry here,
    // placed to keep the order the header promises.
    static const std::array Sets{Scout(),  Desert(),  Jungle(), Arctic(),    Diver(), Firefighter(),
                                 Hazmat(), Samurai(), Knight(), Astronaut(), Royal()};
    return Sets;
}

} // namespace bw
