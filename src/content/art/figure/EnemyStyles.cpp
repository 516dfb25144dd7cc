/*
 * Describes how each enemy looks as a FigureStyle: a person and an outfit, made of colours, sizes
 * and small painters that draw the extra parts. Six kinds start from one shared red uniform and
 * then change single fields; the giant is written out in full, and the mini giant is a changed
 * copy of it. Painters are only stored here and draw when they are later handed a MeshBuilder, so
 * they capture nothing from the function that made them.
 */
#include "content/art/figure/EnemyStyles.h"

#include "content/art/figure/Tailoring.h"

namespace bw {
namespace {

using namespace Palette;
using namespace Tailoring;

constexpr Color Tan = Color::Hex(0xE8A977);
constexpr Color Wine = Color::Hex(0x7C2234);

// The uniform's common ground: red and maroon cloth, dark boots and a scowl. Callers change the
// returned style for anything beyond hat and chest, so a change here reaches every kind but the
// two giants.
FigureStyle RedArmy(std::string_view id, PartPainter hat, PartPainter chest) {
    return {
        {.id = id, .hair = Charcoal, .scowl = 24, .smiles = false},
        {.id = id, .jacket = Red, .trousers = Maroon, .boots = Charcoal, .trim = Charcoal, .hat = hat, .chest = chest}};
}

FigureStyle Rifleman() {
    return RedArmy(
        "rifleman",
        [](MeshBuilder& m) {
            OnCrown(m, [&] {
                Helmet(m.Sides(14), Red, Maroon);
                // A four-sided badge, tipped back 28 degrees to follow the slope of the helmet's
                // front.
                m.Paint(Cream).At({0, 0.4F, 0.85F}, {-28, 0, 0}, [&] { m.Sides(4).Disc({}, Axis::Z, 0.24F, 0.1F); });
            });
        },
        [](MeshBuilder& m) {
            Braces(m.Paint(Charcoal));
            Pouches(m, Wine, 0.3F);
            // The pack. Figures face +z, so a negative z puts it on the back.
            m.Paint(Wine).Box({0, 0.62F, -0.72F}, {0.95F, 0.85F, 0.45F}, 0.12F);
        });
}

FigureStyle Raider() {
    FigureStyle style = RedArmy(
        "raider",
        [](MeshBuilder& m) {
            OnCrown(m, [&] { m.Paint(Red).Lathe({}, Axis::Y, {{0.95F, -0.02F}, {0.84F, 0.27F}}); });
            // The cones turn about the head's origin, so they fan over the skull in steps of 26
            // degrees, from 30 forwards to 48 backwards.
            for (const float lean : {30.0F, 4.0F, -22.0F, -48.0F}) {
                m.Sides(5).At({}, {lean, 0, 0}, [&] { m.Cone({0, 0.7F, 0}, 0.28F, 0.7F); });
            }
        },
        [](MeshBuilder& m) { Bandolier(m, Copper); });
    style.person.skin = Tan;
    style.outfit.bareArms = true;
    return style;
}

FigureStyle Marksman() {
    return RedArmy(
        "marksman",
        [](MeshBuilder& m) {
            // A flattened ball, shifted and tilted to one side, makes the beret sag.
            m.At({0.12F, 0.6F, -0.05F}, {-10, 0, -14}, [&] { m.Paint(Red).Ellipsoid({}, {1.08F, 0.38F, 0.98F}); });
            m.Metal(Brass).Disc({-0.35F, 0.68F, 0.8F}, Axis::Z, 0.14F, 0.1F);
            // An open band that widens upwards from below the chin, moved 0.05 forwards so that it
            // covers the lower face.
            m.Paint(Wine).Lathe({0, 0, 0.05F}, Axis::Y, {{0.4F, -0.85F}, {0.8F, -0.55F}, {0.94F, -0.2F}});
        },
        [](MeshBuilder& m) {
            Collar(m.Paint(Wine), 0.17F);
            Pouches(m, Charcoal, 0.6F);
        });
}

FigureStyle Heavy() {
    FigureStyle style = RedArmy(
        "heavy",
        [](MeshBuilder& m) {
            Hood(m.Metal(Gunmetal, 0.4F));
            // The helmet and its spike are placed on the crown, while the hood before and the jaw
            // guard after are placed from the head's own origin.
            OnCrown(m, [&] {
                Helmet(m, Red, Gunmetal);
                m.Metal(Steel).Cone({0, 0.78F, 0}, 0.2F, 0.5F);
            });
            m.Metal(Gunmetal).Box({0, -0.55F, 0.62F}, {1.1F, 0.45F, 0.5F}, 0.14F);
        },
        [](MeshBuilder& m) {
            Wrap(m.Metal(Gunmetal, 0.4F), 0.3F, 1.1F, 0.08F);
            m.Paint(Red).Sides(4).Disc({0, 0.68F, 0.66F}, Axis::Z, 0.28F, 0.1F);
        });
    // The plates need no change to the shared uniform: shoulder and knee painters are added on top
    // of it, over a body 1.15 times as bulky.
    style.person.bulk = 1.15F;
    style.outfit.shoulder = [](MeshBuilder& m) { ShoulderPad(m.Metal(Red, 0.4F)); };
    style.outfit.knee = [](MeshBuilder& m) { KneePad(m.Metal(Gunmetal)); };
    return style;
}

FigureStyle Officer() {
    FigureStyle style = RedArmy(
        "officer",
        [](MeshBuilder& m) {
            OnCrown(m, [&] {
                // The cap flares from 0.86 to 1.18, then closes at the top with a radius of 0. The
                // brass band's radius of 0.92 is larger than the cap's foot, so it shows around
                // it.
                m.Sides(14).Paint(Red).Lathe({}, Axis::Y, {{0.86F, 0.2F}, {1.18F, 0.62F}, {0.9F, 0.8F}, {0, 0.84F}});
                m.Metal(Brass).Cylinder({}, 0.92F, 0.22F).Disc({0, 0.42F, 1.02F}, Axis::Z, 0.17F, 0.16F);
                Peak(m.Metal(Charcoal));
            });
        },
        [](MeshBuilder& m) {
            // The sash is a disc straight through the chest, tilted 42 degrees and squeezed front
            // to back; its rim reads as a band running from shoulder to hip.
            m.Paint(Cream).At({0, 0.6F, 0}, {0, 0, 42}, {1, 1, 0.76F}, [&] { m.Disc({}, Axis::Y, 0.88F, 0.26F); });
            // The second medal hangs 0.2 to the side, slightly lower and 0.06 further forward, so
            // the two do not lie in one plane.
            m.Metal(Brass).Row(2, {0.2F, -0.04F, 0.06F}, [&] { m.Disc({0.25F, 0.45F, 0.52F}, Axis::Z, 0.1F, 0.14F); });
        });
    style.person.features = [](MeshBuilder& m) { Moustache(m.Paint(Charcoal), 1.4F); };
    // Replaces the charcoal trim that RedArmy set.
    style.outfit.trim = Brass;
    style.outfit.gloves = Snow;
    style.outfit.shoulder = [](MeshBuilder& m) { m.Metal(Brass).Disc({0, 0.22F, 0}, Axis::Y, 0.36F, 0.18F, 0.05F); };
    style.outfit.hips = [](MeshBuilder& m) { Skirt(m.Paint(Red), 0.05F, -0.42F); };
    return style;
}

FigureStyle Crewman() {
    return RedArmy(
        "crewman",
        [](MeshBuilder& m) {
            // Cap and goggles sit on the crown, but the ear cups are drawn outside this block,
            // from the head's own origin.
            OnCrown(m, [&] {
                m.Paint(Red).Dome({}, {0.98F, 0.74F, 0.96F});
                Goggles(m, Steel);
            });
            EarCups(m, Maroon, Steel);
        },
        [](MeshBuilder& m) {
            Collar(m.Paint(Cream), 0.14F);
            Buttons(m.Metal(Steel), 0);
        });
}

void PaintGiantFace(MeshBuilder& m) {
    m.Paint(Color::Hex(0xE2574A)).Ellipsoid({0, -0.58F, 0.3F}, {0.8F, 0.38F, 0.66F});
    // Tusks: each tube narrows from 0.13 to 0.02 as it rises from the jaw and spreads outwards.
    m.Paint(Cream).MirrorX([&] { m.Tube({0.4F, -0.5F, 0.78F}, {0.56F, -0.05F, 0.95F}, 0.13F, 0.02F); });
    // Three teeth, at -0.18, 0 and 0.18, centred between the tusks.
    m.Row(3, {0.18F, 0, 0}, [&] { m.Box({-0.18F, -0.38F, 0.86F}, {0.14F, 0.18F, 0.08F}); });
}

void PaintGiantHelmet(MeshBuilder& m) {
    OnCrown(m, [&] {
        Helmet(m, Gunmetal, Iron);
        m.Paint(Cream).MirrorX([&] {
            m.Capsule({0.8F, 0.35F, 0}, {1.35F, 0.6F, 0.1F}, 0.27F, 0.2F);
            // The horn's upper part begins where the capsule ends and with the same radius of 0.2;
            // change both together or a step shows at the bend.
            m.Tube({1.35F, 0.6F, 0.1F}, {1.45F, 1.35F, 0.25F}, 0.2F, 0.02F);
        });
    });
}

FigureStyle Giant() {
    // Static, so that the chest painter can use it without a capture after this function has
    // returned. It colours both skin and jacket, which makes the torso look bare.
    static constexpr Color Hide = Color::Hex(0xF0634F);
    return {{.id = "giant",
             .skin = Hide,
             .hair = Ink,
             .scowl = 30,
             .smiles = false,
             .features = PaintGiantFace,
             .bulk = 1.5F,
             .headSize = 0.85F,
             .sides = 12},
            {.id = "giant",
             .jacket = Hide,
             .trousers = Wine,
             .boots = Walnut,
             .trim = Charcoal,
             .bareArms = true,
             .bareShins = true,
             .hat = PaintGiantHelmet,
             .chest =
                 [](MeshBuilder& m) {
                     m.Paint(Lighter(Hide, 0.3F)).Ellipsoid({0, 0.35F, 0.25F}, {0.52F, 0.42F, 0.42F});
                     Braces(m.Paint(Walnut));
                     m.Metal(Steel).MirrorX([&] { m.Ball({0.36F, 0.82F, 0.6F}, 0.08F); });
                 },
             .shoulder =
                 [](MeshBuilder& m) {
                     ShoulderPad(m.Metal(Gunmetal, 0.4F));
                     m.Metal(Silver).Cone({0, 0.3F, 0}, 0.13F, 0.3F);
                 },
             .hips = [](MeshBuilder& m) { Skirt(m.Flat().Paint(Walnut), 0.05F, -0.4F); },
             .knee = [](MeshBuilder& m) { KneePad(m.Metal(Gunmetal)); }}};
}

// Keeps the giant's face, helmet, small head and plates. Both ids change together, since the
// body's bulk and number of sides are no longer the giant's.
FigureStyle MiniGiant() {
    FigureStyle style = Giant();
    style.person.id = style.outfit.id = "mini_giant";
    style.person.bulk = 1.18F;
    style.person.sides = 10;
    return style;
}

} // namespace

FigureStyle EnemyStyle(EnemyKind kind) {
    // There is no default, so a compiler that checks switches over enums can point out a new kind
    // without a case. A rifleman leaves the switch and shares the last return with any value
    // outside the enum.
    switch (kind) {
    case EnemyKind::Rifleman:
        break;
    case EnemyKind::Raider:
        return Raider();
    case EnemyKind::Marksman:
        return Marksman();
    case EnemyKind::Heavy:
        return Heavy();
    case EnemyKind::Officer:
        return Officer();
    case EnemyKind::Crewman:
        return Crewman();
    case EnemyKind::Giant:
        return Giant();
    case EnemyKind::MiniGiant:
        return MiniGiant();
    }
    return Rifleman();
}

} // namespace bw
