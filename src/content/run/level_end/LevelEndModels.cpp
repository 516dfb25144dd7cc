/*
 * Draws the props of the level end as recipes that add simple shapes to the MeshBuilder they are
 * handed, keeping nothing between calls. A paint set on the builder holds until the next one, so
 * the order of calls within a recipe decides the colours. Both platforms are built on Pillar, the
 * finish flags and the line across the track share Chequers, and CannonPicture joins Cannon and
 * Rotor into one mesh before turning it into a sprite.
 */
#include "content/run/level_end/LevelEndModels.h"

#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "content/art/Pictures.h"
#include "content/run/Surroundings.h"

namespace bw::LevelEndModels {

using namespace Palette;

namespace {

// Stands upright in x and y, centred on the origin: four columns of side 0.95 have their middles
// at x from -1.425 to 1.425. The square at row 0, column 0 is dark.
void Chequers(MeshBuilder& m, int columns, int rows, float side, float thickness) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 at = side * (Vec2(column, row) + 0.5F - Vec2(columns, rows) / 2.0F);
            m.Paint((row + column) % 2 == 0 ? Ink : White).Box({at, 0}, {side, side, thickness});
        }
    }
}

/// A hexagonal pillar with a flat side towards the gun.
void Pillar(MeshBuilder& m, Color body, Color rim) {
    // Takes a bottom and a top, and extrudes around the height halfway between them; the cap, for
    // instance, runs from 2.8 to 3.3.
    const auto layer = [&m](Color color, float bottom, float top, float radius, float chamfer) {
        MeshBuilder::Outline hexagon;
        for (int corner = 0; corner < 6; ++corner) {
            // Starting at 0 degrees puts corners at both ends of the outline's first axis, which
            // leaves flat sides across the second.
            const float angle = 60 * Deg2Rad * static_cast<float>(corner);
            hexagon.push_back(radius * Vec2(std::cos(angle), std::sin(angle)));
        }
        m.Glow(color, 0.3F).Extrude({0, (bottom + top) / 2, 0}, Axis::Y, hexagon, top - bottom, chamfer);
    };
    layer(rim, 0, 0.45F, PlatformRadius, 0.1F);
    // The body's ends lie inside the rim and the top, so it needs no chamfer.
    layer(body, 0.3F, PlatformHeight - 0.3F, PlatformRadius - 0.2F, 0);
    layer(body, PlatformHeight - 0.5F, PlatformHeight, PlatformRadius, 0.1F);
}

} // namespace

void Carriage(MeshBuilder& m) {
    m.Metal(Blue, 0.3F).RoundBox({0, 0.62F, 0}, {1.15F, 0.5F, 3.4F}, 0.2F);
    m.Metal(Brass)
        .Box({0, 0.62F, 1.72F}, {1.3F, 0.28F, 0.2F}, 0.06F)
        .Box({0, 0.62F, -1.72F}, {1.3F, 0.28F, 0.2F}, 0.06F);
    m.Cylinder({0, 0.85F, 0}, 0.48F, 0.14F);
    m.Metal(Gunmetal).Cone({0, 0.9F, 0}, 0.3F, 0.7F, 0.2F);
}

void WheelPair(MeshBuilder& m) {
    m.Sides(12).MirrorX([&] {
        m.Paint(Charcoal).Disc({0.66F, 0, 0}, Axis::X, WheelRadius, 0.3F, 0.07F);
        // The cross reaches x = 0.84 and the tyre only 0.81, so the spokes stand out from the
        // wheel's outer face.
        m.Metal(Brass).Box({0.72F, 0, 0}, {0.24F, 0.62F, 0.16F}).Box({0.72F, 0, 0}, {0.24F, 0.16F, 0.62F});
    });
}

void Cannon(MeshBuilder& m) {
    m.Sides(12).Metal(Navy, 0.5F).Ball({0, 0, -0.35F}, 0.68F).Tube({0, 0, -0.3F}, {0, 0, 1.3F}, 0.6F, 0.42F);
    m.Metal(Brass).Disc({0, 0, 1.3F}, Axis::Z, 0.56F, 0.3F, 0.08F).Disc({0, 0, 0.3F}, Axis::Z, 0.62F, 0.18F);
    // The mast ends at 0.5 + 0.7 = 1.2, inside the rotor's hub, whose centre belongs at 1.15.
    m.Ball({0, 0, -1.1F}, 0.22F).Cone({0, 0.5F, 0}, 0.22F, 0.7F, 0.1F);
    // The bore is just a dark disc of radius 0.34 within the brass muzzle ring of 0.56.
    m.Paint(Ink).Disc({0, 0, 1.4F}, Axis::Z, 0.34F, 0.14F);
    m.MirrorX([&] {
        m.Paint(Red).Extrude({0.55F, 0, -0.4F}, Axis::Y, {{0, 0.4F}, {0.6F, -0.3F}, {0.6F, -0.7F}, {0, -0.4F}}, 0.12F);
    });
}

void Rotor(MeshBuilder& m) {
    m.Metal(Brass).Ball({}, 0.18F);
    // The blades' inner ends reach into the hub, so no gap shows between them.
    m.Around(3, Axis::Y, [&] { m.Paint(Copper).Ellipsoid({0, 0, 0.65F}, {0.18F, 0.05F, 0.62F}); });
}

void CannonBall(MeshBuilder& m) {
    m.Sides(8).Metal(Navy).Ball({}, 0.55F);
}

void GatePosts(MeshBuilder& m) {
    m.Sides(8).MirrorX([&] {
        // The posts stand on the edges of the gate's width, at x = -3.7 and 3.7.
        const float x = GateSize.x / 2;
        m.Paint(Charcoal).Cylinder({x, 0, 0}, 0.24F, GateSize.y).Cone({x, 0, 0}, 0.42F, 0.5F, 0.26F);
        m.Metal(Brass).Ball({x, GateSize.y + 0.15F, 0}, 0.33F);
    });
}

void GateHeader(MeshBuilder& m) {
    // Hangs from the gate's top edge: with a height of 6.2 it fills 4.8 to 6.2.
    m.Glow(White, 0.6F).Box({0, GateSize.y - GateHeaderHeight / 2, 0}, {GateSize.x, GateHeaderHeight, 0.3F});
}

void Target(MeshBuilder& m) {
    constexpr Vec3 Middle{0, 3, 0};
    m.Paint(Wood).Box({0, 0.12F, 0}, {3, 0.24F, 0.5F});
    m.MirrorX([&] { m.Beam({1.1F, 0, 0}, {0.5F, 2, 0}, {0.35F, 0.25F}); });
    m.Sides(20);
    for (int ring = 0; ring < 4; ++ring) {
        const auto step = static_cast<float>(ring);
        // The radii run 2.1, 1.65, 1.2 and 0.75. A smaller disc is also 0.04 thicker than the one
        // around it, so that their faces never share a plane and flicker.
        m.Paint(ring % 2 == 0 ? Red : White).Disc(Middle, Axis::Z, 2.1F - 0.45F * step, 0.3F + 0.04F * step);
    }
}

void Platform(MeshBuilder& m) {
    Pillar(m, White, Steel);
}

void GiftPlatform(MeshBuilder& m) {
    Pillar(m, Brass, Bronze);
    m.At({0, PlatformHeight, 0}, {0, 25, 0}, [&] {
        m.Paint(Red).Box({0, 0.6F, 0}, {1.7F, 1.2F, 1.7F}).Box({0, 1.3F, 0}, {2, 0.4F, 2}, 0.06F);
        // The ribbons are 2.06 long against a lid of 2 and end 0.04 above it, which keeps them
        // visible on its sides and top.
        m.Paint(Cream).Box({0, 0.77F, 0}, {2.06F, 1.54F, 0.4F}).Box({0, 0.77F, 0}, {0.4F, 1.54F, 2.06F});
        m.MirrorX([&] { m.Sides(8).Torus({0.42F, 1.8F, 0}, Axis::Z, 0.32F, 0.13F); });
    });
}

void FinishFlags(MeshBuilder& m) {
    m.MirrorX([&] {
        // Half of the base is 1.2 wide, so its inner edge stays 0.2 outside the track.
        const float x = TrackHalfWidth + 1.4F;
        m.Paint(Concrete).Box({x, -1.2F, 0}, {2.4F, 4, 2.4F}, 0.2F);
        m.Metal(Blue, 0.3F).Cylinder({x, 0.8F, 0}, 0.4F, 8.4F);
        m.Metal(Brass).Ball({x, 9.5F, 0}, 0.65F).Cylinder({x, 0.8F, 0}, 0.7F, 0.4F);
        // Four squares of 0.95 make a flag 3.8 wide; with its middle 2.3 out, it begins 0.4 from
        // the pole's axis, right at the pole's surface.
        m.At({x + 2.3F, 7.4F, 0}, [&] { Chequers(m, 4, 3, 0.95F, 0.15F); });
    });
}

void ChequeredLine(MeshBuilder& m) {
    // The quarter turn lays the upright pattern flat, and twelve squares of a twelfth each span
    // the track exactly.
    m.At({}, {90, 0, 0}, [&] { Chequers(m, 12, 2, TrackWidth / 12, 0.08F); });
}

void RecordFlag(MeshBuilder& m) {
    constexpr float X = TrackHalfWidth + 0.4F;
    // Eight dashes from x = -7 to 7, 2 apart and 1.4 long, leave gaps of 0.6.
    m.Glow(Amber, 0.6F).Row(8, {2, 0, 0}, [&] { m.Box({-7, 0.02F, 0}, {1.4F, 0.12F, 0.6F}); });
    m.Metal(Silver).Cylinder({X, 0, 0}, 0.18F, 9.6F).Metal(Brass).Ball({X, 9.8F, 0}, 0.4F);
    // The outline runs towards negative x, so the swallow-tailed flag flies from the pole back
    // over the track.
    m.Glow(Amber, 0.6F)
        .Extrude({X, 8.2F, 0}, Axis::Z, {{0, -1.1F}, {-5, -1.1F}, {-4.2F, 0}, {-5, 1.1F}, {0, 1.1F}}, 0.15F);
}

void Terrace(MeshBuilder& m) {
    constexpr float Radius = 15;
    m.Sides(28).Paint(Concrete).Cylinder({0, SeaLevel - 1, 0}, Radius - 1, 3);
    // The cream floor ends at -0.04, a little under the origin's height, so the sand wedges at 0
    // lie clear of it.
    m.Paint(Blue).Cylinder({0, -1.2F, 0}, Radius, 1.1F).Paint(Cream).Cylinder({0, -1, 0}, Radius - 0.9F, 0.96F);
    m.Paint(Sand).Around(12, Axis::Y, [&] { m.Face({{}, {-1.8F, 0, Radius - 1.3F}, {1.8F, 0, Radius - 1.3F}}); });
    m.Paint(Brass)
        .Box({0, 0, -Radius + 2}, {6.4F, 0.12F, Radius})
        .Paint(Red)
        .Box({0, 0, -Radius + 2}, {5.4F, 0.2F, Radius});
    m.Paint(Purple).Cylinder({}, 6.4F, 0.6F).Metal(Brass).Cylinder({0, 0.6F, 0}, 5.2F, 0.6F);
    // Seven posts, 32 degrees apart, cover -96 to 96 degrees and leave the -z side open for the
    // red carpet.
    for (int post = -3; post <= 3; ++post) {
        m.At({}, {0, 32 * static_cast<float>(post), 0}, [&] {
            m.Sides(8)
                .Paint(White)
                .Cylinder({0, 0, Radius - 1.8F}, 0.6F, 4.4F)
                .Box({0, 0.3F, Radius - 1.8F}, {1.7F, 0.6F, 1.7F});
            m.Metal(Brass).Extrude({0, 5.4F, Radius - 1.8F}, Axis::Z, StarOutline(5, 1.3F, 0.6F), 0.5F, 0.1F);
        });
    }
}

// The rotor is fixed at its hub height here, as a still picture needs no moving parts.
SpritePtr CannonPicture() {
    const auto flying = [](MeshBuilder& m) {
        Cannon(m);
        m.At({0, 1.15F, 0}, [&] { Rotor(m); });
    };
    return MeshPicture("level_end/cannon", [flying] { return CachedMesh("level_end/whole_cannon", flying); },
                       {.angles = {16, 235, 0}, .width = 384, .height = 320});
}

} // namespace bw::LevelEndModels
