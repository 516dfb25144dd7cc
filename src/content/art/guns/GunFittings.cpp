#include "content/art/guns/Gunsmith.h"

namespace bw {

namespace {

using Axis::X, Axis::Y, Axis::Z;

void Cartridge(MeshBuilder& m, Vec3 base) {
    m.Sides(6).Metal(Palette::Brass).Tube(base, base + Vec3(0, 0, 0.42f), 0.09f);
    m.Metal(Palette::Copper).Tube(base + Vec3(0, 0, 0.42f), base + Vec3(0, 0, 0.66f), 0.09f, 0);
}

void Telescope(Gunsmith& g, float length, float radius) {
    const Vec3 eye{0, g.top + radius + 0.16f, 0.9f - length * 0.45f};
    g.Dark().Lathe(eye, Z,
                   {{radius * 1.2f, 0},
                    {radius * 1.2f, length * 0.15f},
                    {radius * 0.8f, length * 0.25f},
                    {radius * 0.8f, length * 0.62f},
                    {radius * 1.45f, length * 0.8f},
                    {radius * 1.45f, length}});
    g.Trim()
        .Box({0, g.top + 0.05f, 0.9f}, {0.24f, 0.36f, 0.5f})
        .Disc({0, eye.y + 0.08f, 0.9f}, Y, 0.12f, radius * 2.4f);
    g.Trim().Disc(eye + Vec3(0, 0, length - 0.08f), Z, radius * 1.55f, 0.12f);
    g.fixed.Glow(Palette::Glass)
        .Disc(eye, Z, radius * 0.9f, 0.03f)
        .Disc(eye + Vec3(0, 0, length), Z, radius * 1.2f, 0.03f);
}

void BoxMag(Gunsmith& g, MeshBuilder&) {
    g.Metal().Beam({0, -0.2f, 1.4f}, {0, -1.15f, 1.48f}, {0.38f, 0.52f});
    g.Trim().Box({0, -1.15f, 1.48f}, {0.46f, 0.16f, 0.64f}, 0.04f);
}

void StickMag(Gunsmith& g, MeshBuilder&) {
    g.Dark().Box({0, -0.9f, 1.5f}, {0.3f, 1.4f, 0.34f}, 0.04f);
    g.Trim().Box({0, -1.58f, 1.5f}, {0.38f, 0.14f, 0.44f}, 0.03f).Box({0, -0.5f, 1.5f}, {0.42f, 0.34f, 0.46f}, 0.04f);
}

void CurvedMag(Gunsmith& g, MeshBuilder&) {
    g.Trim().Extrude({}, X,
                     {{1.15f, -0.3f}, {1.7f, -0.3f}, {1.78f, -0.8f}, {2.12f, -1.25f}, {1.68f, -1.58f}, {1.26f, -0.98f}},
                     0.38f, 0.06f);
    g.Dark().Extrude(
        {}, X, {{1.4f, -0.6f}, {1.5f, -0.6f}, {1.56f, -0.9f}, {1.82f, -1.27f}, {1.74f, -1.33f}, {1.46f, -0.93f}}, 0.4f);
}

void Drum(Gunsmith& g, MeshBuilder&) {
    g.Metal().Disc({0, -0.85f, 1.68f}, X, 0.6f, 0.7f, 0.1f);
    g.Trim().Disc({0, -0.85f, 1.68f}, X, 0.38f, 0.76f, 0.03f);
    g.Dark().Disc({0, -0.85f, 1.68f}, X, 0.13f, 0.84f);
}

void Pan(Gunsmith& g, MeshBuilder& m) {
    m.At({0, g.top + 0.16f, 1.15f}, [&] {
        g.Metal().Sides(14).Disc({}, Y, 0.8f, 0.3f, 0.07f);
        g.Trim().Disc({}, Y, 0.24f, 0.46f, 0.04f);
        m.Around(8, Y, [&] { m.Box({0, 0.02f, 0.55f}, {0.1f, 0.32f, 0.52f}); });
    });
}

void Belt(Gunsmith& g, MeshBuilder& m) {
    g.Furniture().Box({0, -0.85f, 1.55f}, {0.95f, 0.8f, 0.85f}, 0.08f);
    g.Trim().Box({0, -0.6f, 1.55f}, {1.0f, 0.12f, 0.9f});
    m.MirrorX([&] { m.Row(4, {0.06f, -0.17f, 0}, [&] { Cartridge(m, {g.side + 0.06f, 0.12f, 1.25f}); }); });
}

void Hopper(Gunsmith& g, MeshBuilder& m) {
    g.Trim().Taper({0, g.top + 0.3f, 1.15f}, {0.34f, 0.7f, 0.4f}, {2.3f, 2.4f});
    m.Row(3, {0, 0, 0.27f}, [&] { g.Dark().Sides(6).Ball({0, g.top + 0.68f, 0.88f}, 0.18f); });
}

void Cell(Gunsmith& g, MeshBuilder&) {
    g.Light().Cylinder({0, -1.1f, 1.5f}, 0.24f, 0.8f);
    g.Metal().Disc({0, -1.12f, 1.5f}, Y, 0.32f, 0.2f, 0.05f).Disc({0, -0.52f, 1.5f}, Y, 0.32f, 0.24f, 0.05f);
}

void Shells(Gunsmith& g, MeshBuilder& m) {
    m.MirrorX([&] {
        m.Row(4, {0, 0, 0.24f}, [&] {
            m.Sides(6).Paint(Palette::Red).Cylinder({g.side + 0.08f, -0.3f, 0.5f}, 0.1f, 0.42f);
            m.Metal(Palette::Brass).Cylinder({g.side + 0.08f, 0.12f, 0.5f}, 0.11f, 0.14f);
        });
    });
}

void Cylinder(Gunsmith& g, MeshBuilder& m) {
    g.Trim().Disc({0, -0.25f, 1.5f}, Z, 0.66f, 0.9f, 0.1f);
    m.At({0, -0.25f, 0}, [&] {
        m.Around(6, Z, [&] { g.Metal().Sides(8).Disc({0.5f, 0, 1.5f}, Z, 0.25f, 0.98f, 0.05f); });
    });
}

void Bead(Gunsmith& g, MeshBuilder&) {
    g.Trim().Taper(g.Along(0.9f, g.bore + 0.08f), {0.12f, 0.3f, 0.34f}, {1, 0.35f}, {0, 0.06f});
    g.Dark().Box({0, g.top + 0.04f, 0.45f}, {0.3f, 0.2f, 0.12f});
}

void Scope(Gunsmith& g, MeshBuilder&) {
    Telescope(g, 1.3f, 0.19f);
}

void LongScope(Gunsmith& g, MeshBuilder&) {
    Telescope(g, 2.1f, 0.23f);
}

void Spyglass(Gunsmith& g, MeshBuilder& m) {
    g.Trim().Lathe({0, g.top + 0.32f, 0}, Z,
                   {{0.1f, 0}, {0.1f, 0.6f}, {0.15f, 0.6f}, {0.15f, 1.4f}, {0.21f, 1.4f}, {0.21f, 2.3f}});
    m.Row(2, {0, 0, 0.6f}, [&] { g.Metal().Box({0, g.top + 0.05f, 0.75f}, {0.14f, 0.4f, 0.14f}); });
    m.Glow(Palette::Glass).Disc({0, g.top + 0.32f, 2.3f}, Z, 0.16f, 0.03f);
}

void DotSight(Gunsmith& g, MeshBuilder&) {
    g.Dark()
        .Box({0, g.top + 0.06f, 0.8f}, {0.4f, 0.2f, 0.7f}, 0.04f)
        .Box({0, g.top + 0.32f, 0.98f}, {0.52f, 0.48f, 0.26f}, 0.08f);
    g.Light().Box({0, g.top + 0.34f, 0.98f}, {0.34f, 0.28f, 0.29f});
}

void RingSight(Gunsmith& g, MeshBuilder& m) {
    m.At({0, g.top + 0.55f, g.front - 0.3f}, [&] {
        g.Trim().Torus({}, Z, 0.36f, 0.06f).Box({}, {0.72f, 0.05f, 0.05f});
        g.Metal().Box({0, -0.18f, 0}, {0.07f, 1.05f, 0.07f});
    });
}

void Handle(Gunsmith& g, MeshBuilder&) {
    g.Metal().Extrude(
        {0, g.top - 0.08f, 0}, X,
        {{0.15f, 0}, {0.25f, 0.55f}, {1.35f, 0.5f}, {1.7f, 0}, {1.45f, 0}, {1.25f, 0.3f}, {0.45f, 0.33f}, {0.4f, 0}},
        0.26f, 0.04f);
    g.Trim().Box({0, g.top + 0.38f, 0.82f}, {0.33f, 0.26f, 0.6f}, 0.06f);
}

void Radar(Gunsmith& g, MeshBuilder& m) {
    g.Metal().Cylinder({0, g.top - 0.1f, 0.6f}, 0.08f, 0.5f);
    m.At({0, g.top + 0.55f, 0.6f}, {-20, 25, 0}, [&] {
        g.Trim().Lathe({}, Z, {{0, -0.15f}, {0.3f, -0.05f}, {0.46f, 0.15f}, {0, 0.03f}});
        g.Light().Tube({}, {0, 0, 0.45f}, 0.08f, 0.03f);
    });
}

void Crest(Gunsmith& g, MeshBuilder&) {
    g.Trim().Extrude({0, g.top - 0.2f, 0}, X, {{0.3f, 0}, {-0.15f, 0.8f}, {0.6f, 0.66f}, {1.6f, 0}}, 0.16f, 0.05f);
}

void Antenna(Gunsmith& g, MeshBuilder& m) {
    m.MirrorX([&] {
        g.Metal().Sides(5).Tube({0.1f, g.top - 0.2f, 0.6f}, {0.35f, g.top + 0.6f, 0.15f}, 0.05f);
        g.Light().Sides(8).Ball({0.35f, g.top + 0.6f, 0.15f}, 0.14f);
    });
}

void Forestock(Gunsmith& g, MeshBuilder&) {
    g.Furniture().Extrude(
        g.Along(0), X,
        {{-0.2f, -0.02f}, {g.barrel * 0.68f, -0.02f}, {g.barrel * 0.68f, -g.bore - 0.1f}, {-0.2f, -g.bore - 0.24f}},
        g.bore * 2 + 0.16f, 0.08f);
    g.Trim().Box(g.Along(0.52f, -0.07f), {g.bore * 2 + 0.22f, g.bore * 2 + 0.22f, 0.16f}, 0.09f);
}

void Pump(Gunsmith& g, MeshBuilder& m) {
    g.Metal().Tube(g.Along(-0.1f, -g.bore - 0.14f), g.Along(0.9f, -g.bore - 0.14f), 0.14f);
    g.Furniture().Disc(g.Along(0.42f, -g.bore - 0.16f), Z, 0.3f, 1, 0.07f);
    m.Row(3, {0, 0, 0.24f},
          [&] { g.Dark().Disc(g.Along(0.42f, -g.bore - 0.16f) - Vec3(0, 0, 0.24f), Z, 0.31f, 0.05f); });
}

void Bayonet(Gunsmith& g, MeshBuilder&) {
    g.Dark().Box(g.Along(0.88f, -g.bore - 0.06f), {0.2f, 0.32f, 0.45f}, 0.04f);
    g.Blade().Extrude(g.Along(1, -g.bore - 0.14f), X, {{0, 0.08f}, {1.1f, 0.08f}, {0.7f, -0.2f}, {0, -0.2f}}, 0.1f,
                      0.04f);
}

void Axe(Gunsmith& g, MeshBuilder&) {
    g.Blade().Extrude(g.Along(0.72f, -g.bore), X,
                      {{-0.15f, 0.05f},
                       {0.15f, 0.05f},
                       {0.2f, -0.3f},
                       {0.6f, -0.6f},
                       {0.3f, -0.88f},
                       {-0.25f, -0.92f},
                       {-0.62f, -0.7f},
                       {-0.2f, -0.35f}},
                      0.14f, 0.06f);
    g.Trim().Disc(g.Along(0.72f), Z, g.bore + 0.07f, 0.4f, 0.04f);
}

void Bipod(Gunsmith& g, MeshBuilder& m) {
    m.MirrorX([&] {
        g.Metal().Sides(6).Tube(g.Along(0.65f, -0.1f), g.Along(0.8f, -1.1f, 0.5f), 0.08f);
        g.Trim().Box(g.Along(0.8f, -1.1f, 0.5f), {0.24f, 0.12f, 0.3f}, 0.03f);
    });
}

void Fuse(Gunsmith& g, MeshBuilder& m) {
    m.Paint(Palette::Cream)
        .Sides(6)
        .Pipe({{0, g.top - 0.1f, 0.7f}, {0, g.top + 0.3f, 0.62f}, {0, g.top + 0.48f, 0.38f}, {0, g.top + 0.5f, 0.1f}},
              0.07f);
    m.Glow(Palette::Orange).Extrude({0, g.top + 0.52f, 0}, X, StarOutline(6, 0.28f, 0.13f), 0.12f);
    m.Glow(Palette::Yellow).Ball({0, g.top + 0.52f, 0}, 0.13f);
}

void Flint(Gunsmith& g, MeshBuilder&) {
    g.Trim().Extrude({0, g.top - 0.1f, 0.2f}, X,
                     {{0.1f, 0},
                      {-0.05f, 0.3f},
                      {-0.25f, 0.55f},
                      {0.05f, 0.5f},
                      {0.2f, 0.66f},
                      {0.5f, 0.5f},
                      {0.42f, 0.36f},
                      {0.22f, 0.36f},
                      {0.36f, 0}},
                     0.2f, 0.03f);
    g.Metal().Beam({0, g.top - 0.1f, 1.05f}, {0, g.top + 0.45f, 0.9f}, {0.26f, 0.1f});
}

void Hammer(Gunsmith& g, MeshBuilder&) {
    g.Dark().Extrude({0, g.top - 0.25f, 0}, X,
                     {{0.1f, 0}, {0.02f, 0.28f}, {-0.25f, 0.4f}, {-0.18f, 0.54f}, {0.22f, 0.44f}, {0.42f, 0}}, 0.2f,
                     0.03f);
}

void Bolt(Gunsmith& g, MeshBuilder&) {
    g.Blade()
        .Tube({0, 0.15f, 0.5f}, {g.side + 0.3f, -0.02f, 0.42f}, 0.07f)
        .Ball({g.side + 0.32f, -0.03f, 0.42f}, 0.15f);
}

void Crank(Gunsmith& g, MeshBuilder&) {
    g.Trim().Sides(6).Pipe({{0, 0, 0.45f}, {g.side + 0.2f, 0, 0.45f}, {g.side + 0.25f, 0.7f, 0.2f}}, 0.08f).Sides(10);
    g.Furniture().Capsule({g.side + 0.2f, 0.7f, 0.2f}, {g.side + 0.6f, 0.7f, 0.2f}, 0.14f);
}

void Gauge(Gunsmith& g, MeshBuilder& m) {
    m.At({0, g.top + 0.3f, 0.45f}, {25, -55, 0}, [&] {
        g.Metal().Disc({}, Z, 0.34f, 0.2f, 0.04f).Cylinder({0, -0.55f, 0}, 0.08f, 0.3f);
        m.Paint(Palette::Cream).Disc({}, Z, 0.26f, 0.23f);
        m.Paint(Palette::Red).Beam({}, {0.14f, 0.17f, 0}, {0.26f, 0.06f});
    });
}

void Chimney(Gunsmith& g, MeshBuilder&) {
    g.Metal().Lathe({0, g.top - 0.15f, 1.3f}, Y, {{0.18f, 0}, {0.16f, 0.5f}, {0.32f, 0.8f}, {0.26f, 0.92f}});
    g.Trim().Disc({0, g.top + 0.2f, 1.3f}, Y, 0.22f, 0.1f);
    g.Dark().Disc({0, g.top + 0.77f, 1.3f}, Y, 0.2f, 0.02f);
}

void Pipes(Gunsmith& g, MeshBuilder& m) {
    m.MirrorX([&] {
        m.Metal(Palette::Copper)
            .Sides(6)
            .Pipe({{g.side - 0.2f, 0.1f, 1.2f},
                   {g.side + 0.1f, 0.35f, 1.5f},
                   g.Along(0.2f, 0.42f, g.bore + 0.22f),
                   g.Along(0.55f, 0.36f, g.bore + 0.15f),
                   g.Along(0.7f)},
                  0.09f);
    });
}

void Tanks(Gunsmith& g, MeshBuilder& m) {
    m.MirrorX([&] {
        g.Light().Capsule({g.side + 0.18f, -0.12f, 0.55f}, {g.side + 0.18f, -0.12f, 1.4f}, 0.24f);
        m.Row(2, {0, 0, 0.7f}, [&] { g.Metal().Disc({g.side + 0.18f, -0.12f, 0.62f}, Z, 0.28f, 0.2f, 0.03f); });
    });
}

void Cogs(Gunsmith& g, MeshBuilder& m) {
    m.MirrorX([&] {
        g.Trim().Extrude({g.side + 0.07f, 0.2f, 0.6f}, X, StarOutline(10, 0.55f, 0.4f), 0.12f);
        m.Metal(Palette::Copper).Extrude({g.side + 0.07f, -0.08f, 1.32f}, X, StarOutline(8, 0.38f, 0.26f), 0.12f);
        g.Dark().Disc({g.side, 0.2f, 0.6f}, X, 0.15f, 0.34f).Disc({g.side, -0.08f, 1.32f}, X, 0.1f, 0.34f);
    });
}

void Shield(Gunsmith& g, MeshBuilder& m) {
    m.At(g.Along(0.05f, 0.1f), {12, 0, 0}, [&] {
        g.Furniture().Extrude(
            {}, Z, {{-0.9f, -0.6f}, {-0.9f, 0.45f}, {-0.55f, 0.85f}, {0.55f, 0.85f}, {0.9f, 0.45f}, {0.9f, -0.6f}},
            0.18f, 0.05f);
        g.Dark().Box({0, 0.55f, 0}, {0.6f, 0.12f, 0.2f});
        m.MirrorX([&] { m.Row(2, {0, 0.7f, 0}, [&] { g.Trim().Sides(6).Ball({0.7f, -0.38f, 0}, 0.13f); }); });
    });
}

void Bow(Gunsmith& g, MeshBuilder& m) {
    m.MirrorX([&] {
        g.Trim()
            .Sides(6)
            .Pipe({g.Along(0.8f), g.Along(0.78f, 0.1f, 0.6f), g.Along(0.58f, 0.25f, 1.15f), g.Along(0.3f, 0.4f, 1.5f)},
                  0.13f)
            .Ball(g.Along(0.3f, 0.4f, 1.5f), 0.19f);
        m.Paint(Palette::Cream).Tube(g.Along(0.3f, 0.4f, 1.5f), {0, g.top, 0.8f}, 0.04f);
    });
}

void Wings(Gunsmith& g, MeshBuilder& m) {
    m.MirrorX([&] {
        m.At({g.side - 0.15f, 0, 0.9f}, {0, 0, 22}, [&] {
            g.Trim().Extrude({}, Y, {{0, 0.8f}, {0.85f, -0.2f}, {0.95f, -0.9f}, {0, -0.35f}}, 0.14f, 0.04f);
            g.Light().Sides(6).Capsule({0.92f, 0, -0.85f}, {0.92f, 0, 0}, 0.1f);
        });
    });
}

void Torch(Gunsmith& g, MeshBuilder&) {
    g.Dark().Disc(g.Along(0.5f, -g.girth - 0.18f), Z, 0.2f, 0.75f, 0.05f);
    g.Light().Disc(g.Along(0.5f, -g.girth - 0.18f) + Vec3(0, 0, 0.36f), Z, 0.17f, 0.14f);
}

void Underslung(Gunsmith& g, MeshBuilder& m) {
    g.Trim().Disc(g.Along(0.38f, -g.girth - 0.26f), Z, 0.29f, g.barrel * 0.7f, 0.06f);
    m.Row(3, {0, 0, 0.22f}, [&] { g.Dark().Disc(g.Along(0.25f, -g.girth - 0.26f), Z, 0.31f, 0.08f); });
}

void Wraps(Gunsmith& g, MeshBuilder& m) {
    m.Row(4, {0, 0, 0.16f}, [&] { m.Paint(Palette::Khaki).Torus(g.Along(0.2f), Z, g.bore + 0.04f, 0.1f); });
}

void Spikes(Gunsmith& g, MeshBuilder& m) {
    m.Row(2, {0, 0, g.barrel * 0.35f},
          [&] { m.Around(6, Z, [&] { g.Blade().Sides(5).Cone(g.Along(0.42f, g.bore - 0.05f), 0.14f, 0.45f); }); });
}

void Wheels(Gunsmith& g, MeshBuilder& m) {
    m.MirrorX([&] {
        m.At({g.side + 0.18f, -0.5f, 1.4f}, [&] {
            g.Furniture().Sides(12).Torus({}, X, 0.62f, 0.12f);
            m.Around(3, X, [&] { m.Box({}, {0.1f, 1.2f, 0.12f}); });
            g.Trim().Tube({-g.side - 0.18f, 0, 0}, {0.14f, 0, 0}, 0.17f);
        });
    });
}

void Halo(Gunsmith& g, MeshBuilder& m) {
    g.Light().Sides(14).Torus(g.Along(0.45f), Z, 0.85f, 0.08f).Sides(10);
    m.Around(3, Z, [&] { g.Furniture().Box(g.Along(0.45f, 0.85f), {0.36f, 0.26f, 0.5f}, 0.08f); });
}

} // namespace

std::span<const GunPart> GunFittings() {
    static constexpr GunPart Parts[] = {{"box_mag", BoxMag},
                                        {"stick_mag", StickMag},
                                        {"curved_mag", CurvedMag},
                                        {"drum", Drum},
                                        {"pan", Pan},
                                        {"belt", Belt},
                                        {"hopper", Hopper},
                                        {"cell", Cell},
                                        {"shells", Shells},
                                        {"cylinder", Cylinder},
                                        {"bead", Bead},
                                        {"scope", Scope},
                                        {"long_scope", LongScope},
                                        {"spyglass", Spyglass},
                                        {"dot_sight", DotSight},
                                        {"ring_sight", RingSight},
                                        {"handle", Handle},
                                        {"radar", Radar},
                                        {"crest", Crest},
                                        {"antenna", Antenna},
                                        {"forestock", Forestock},
                                        {"pump", Pump},
                                        {"bayonet", Bayonet},
                                        {"axe", Axe},
                                        {"bipod", Bipod},
                                        {"fuse", Fuse},
                                        {"flint", Flint},
                                        {"hammer", Hammer},
                                        {"bolt", Bolt},
                                        {"crank", Crank},
                                        {"gauge", Gauge},
                                        {"chimney", Chimney},
                                        {"pipes", Pipes},
                                        {"tanks", Tanks},
                                        {"cogs", Cogs},
                                        {"shield", Shield},
                                        {"bow", Bow},
                                        {"wings", Wings},
                                        {"torch", Torch},
                                        {"underslung", Underslung},
                                        {"wraps", Wraps},
                                        {"spikes", Spikes},
                                        {"wheels", Wheels},
                                        {"halo", Halo}};
    return Parts;
}

} // namespace bw
