#include "content/art/guns/Gunsmith.h"

namespace bw {

namespace {

using Axis::X, Axis::Y, Axis::Z;

void Measure(Gunsmith& g, float length, float halfHeight, float halfWidth) {
    g.front = length;
    g.top = halfHeight;
    g.bottom = -halfHeight;
    g.side = halfWidth;
}

void Trigger(Gunsmith& g, MeshBuilder& m) {
    m.At({0, std::min(g.bottom + 0.4f, 0.0f), 0}, [&] {
        g.Metal().Sides(5).Pipe({{0, -0.3f, 1.02f}, {0, -0.68f, 1.02f}, {0, -0.82f, 0.85f}, {0, -0.78f, 0.42f}}, 0.06f);
        g.Trim().Beam({0, -0.35f, 0.7f}, {0, -0.66f, 0.78f}, {0.1f, 0.09f});
    });
}

void Pot(Gunsmith& g, MeshBuilder&) {
    Measure(g, 1.5f, 0.55f, 0.55f);
    g.Metal().Lathe({}, Z, {{0.2f, -0.1f}, {0.46f, 0.1f}, {0.6f, 0.45f}, {0.6f, 0.9f}, {0.5f, 1.3f}, {g.bore, 1.6f}});
    g.Trim().Disc({0, 0, 0.68f}, Z, 0.66f, 0.24f, 0.05f).Disc({0, 0, 1.45f}, Z, 0.52f, 0.16f, 0.04f);
}

void Timber(Gunsmith& g, MeshBuilder&) {
    Measure(g, 1.6f, 0.26f, 0.3f);
    g.Furniture().Extrude({}, X, {{-0.1f, 0.1f}, {0.4f, 0.2f}, {1.7f, 0.05f}, {1.7f, -0.38f}, {-0.1f, -0.45f}}, 0.6f,
                          0.1f);
    g.Metal().Capsule({0, 0.04f, 0.6f}, {0, 0, 1.6f}, g.bore + 0.07f);
    g.Trim().Extrude({0, -0.16f, 0.8f}, X,
                     {{-0.6f, 0}, {-0.3f, 0.15f}, {0.45f, 0.13f}, {0.65f, 0}, {0.4f, -0.14f}, {-0.3f, -0.14f}}, 0.68f,
                     0.03f);
}

void Wheel(Gunsmith& g, MeshBuilder& m) {
    Measure(g, 1.55f, 0.36f, 0.3f);
    g.Metal().Extrude({}, X,
                      {{-0.05f, 0}, {0.3f, 0.36f}, {1.6f, 0.36f}, {1.6f, -0.4f}, {1.3f, -0.62f}, {-0.05f, -0.55f}},
                      0.44f, 0.06f);
    g.Trim().Disc({0, -0.14f, 0.92f}, Z, 0.44f, 0.8f, 0.07f);
    m.At({0, -0.14f, 0}, [&] {
        m.Around(6, Z, [&] { g.Dark().Sides(6).Capsule({0.36f, 0, 0.8f}, {0.36f, 0, 1.2f}, 0.1f); });
    });
}

void Plate(Gunsmith& g, MeshBuilder&) {
    Measure(g, 1.5f, 0.32f, 0.28f);
    g.Trim().Extrude({}, X, {{-0.05f, 0.05f}, {0.35f, 0.32f}, {1.55f, 0.32f}, {1.55f, -0.42f}, {-0.05f, -0.45f}}, 0.56f,
                     0.08f);
    g.Metal()
        .Box({0, -0.08f, 0.95f}, {0.62f, 0.3f, 0.66f}, 0.04f)
        .Disc({0, -0.15f, 0.3f}, X, 0.08f, 0.62f)
        .Box({0, 0.32f, 0.9f}, {0.24f, 0.1f, 0.9f});
}

void Boiler(Gunsmith& g, MeshBuilder& m) {
    Measure(g, 1.8f, 0.54f, 0.54f);
    g.Trim().Lathe({}, Z, {{0, -0.2f}, {0.36f, -0.1f}, {0.54f, 0.2f}, {0.54f, 1.5f}, {0.38f, 1.8f}, {0, 1.9f}});
    m.Row(2, {0, 0, 1.05f}, [&] {
        g.Metal().Disc({0, 0, 0.32f}, Z, 0.59f, 0.2f, 0.03f);
        m.Around(8, Z, [&] { g.Blade().Icosphere({0.58f, 0, 0.32f}, Vec3(0.06f), 0); });
    });
    g.Metal().Disc({0, 0, 0.85f}, X, 0.3f, 1.14f, 0.04f);
    g.Light().Disc({0, 0, 0.85f}, X, 0.2f, 1.17f);
}

void Block(Gunsmith& g, MeshBuilder& m) {
    Measure(g, 1.9f, 0.42f, 0.34f);
    g.Metal().Box({0, 0, 0.92f}, {0.68f, 0.84f, 1.96f}, 0.08f);
    g.Trim().Box({0, 0.4f, 1.0f}, {0.74f, 0.18f, 1.3f}, 0.05f);
    g.Furniture().Box({0, -0.08f, 0.95f}, {0.75f, 0.36f, 1.2f}, 0.04f);
    m.Row(2, {0, 0, 1.56f}, [&] { g.Blade().Sides(6).Disc({0, -0.08f, 0.16f}, X, 0.07f, 0.74f); });
}

void Tube(Gunsmith& g, MeshBuilder&) {
    Measure(g, 1.9f, 0.34f, 0.34f);
    g.Metal().Disc({0, 0, 0.92f}, Z, 0.34f, 1.96f, 0.08f);
    g.Furniture().Box({0, -0.28f, 0.8f}, {0.54f, 0.36f, 1.6f}, 0.08f);
    g.Trim()
        .Disc({0, 0, 0.1f}, Z, 0.39f, 0.22f, 0.04f)
        .Disc({0, 0, 1.8f}, Z, 0.39f, 0.22f, 0.04f)
        .Tube({-0.5f, 0.12f, 1}, {0.5f, 0.12f, 1}, 0.08f);
    g.Dark().Box({0, 0.1f, 0.9f}, {0.67f, 0.1f, 0.9f});
}

void Rail(Gunsmith& g, MeshBuilder& m) {
    Measure(g, 1.9f, 0.44f, 0.31f);
    g.Metal().Box({0, 0.06f, 0.92f}, {0.58f, 0.6f, 1.96f}, 0.1f);
    g.Furniture().Extrude({}, X,
                          {{-0.08f, -0.02f},
                           {1.0f, -0.02f},
                           {1.2f, 0.1f},
                           {1.92f, 0.1f},
                           {1.92f, -0.4f},
                           {1.7f, -0.6f},
                           {1.05f, -0.6f},
                           {0.95f, -0.42f},
                           {-0.08f, -0.42f}},
                          0.66f, 0.06f);
    g.Trim().Box({0, 0.16f, 0.6f}, {0.62f, 0.14f, 0.6f});
    m.Row(7, {0, 0, 0.26f}, [&] { g.Dark().Box({0, 0.39f, 0.15f}, {0.32f, 0.1f, 0.16f}); });
}

void Wedge(Gunsmith& g, MeshBuilder& m) {
    Measure(g, 2.1f, 0.48f, 0.38f);
    g.Furniture().Extrude(
        {}, X,
        {{-0.15f, 0.2f}, {0.2f, 0.48f}, {1.5f, 0.48f}, {2.2f, 0.25f}, {2.2f, -0.25f}, {1.8f, -0.5f}, {-0.15f, -0.42f}},
        0.76f, 0.14f);
    g.Metal().Extrude({}, X, {{0.1f, 0.1f}, {1.2f, 0.1f}, {1.6f, -0.3f}, {0.1f, -0.3f}}, 0.84f, 0.04f);
    g.Trim().Box({0, 0.46f, 0.85f}, {0.3f, 0.1f, 1.3f}, 0.03f);
    m.Row(3, {0, 0, 0.28f}, [&] { g.Light().Box({0, -0.1f, 0.38f}, {0.87f, 0.18f, 0.16f}); });
    g.Light().Box({0, 0.2f, 1.6f}, {0.79f, 0.08f, 0.6f});
}

void Bulb(Gunsmith& g, MeshBuilder&) {
    Measure(g, 1.8f, 0.58f, 0.58f);
    g.Furniture().Sides(12).Ellipsoid({0, 0, 0.8f}, {0.62f, 0.62f, 1.15f});
    g.Trim()
        .Disc({0, 0, 1.55f}, Z, 0.54f, 0.16f, 0.04f)
        .Disc({0, 0, 0.05f}, Z, 0.54f, 0.16f, 0.04f)
        .Disc({0, 0, 0.8f}, X, 0.3f, 1.24f, 0.04f);
    g.Light().Ellipsoid({0, 0, 0.8f}, {0.76f, 0.26f, 0.26f});
}

void Orb(Gunsmith& g, MeshBuilder& m) {
    Measure(g, 1.8f, 0.6f, 0.5f);
    g.Light().Ball({0, 0.05f, 0.95f}, 0.52f);
    g.Furniture()
        .Lathe({}, Z, {{0.25f, -0.15f}, {0.52f, 0.15f}, {0.56f, 0.5f}})
        .Lathe({}, Z, {{0.56f, 1.4f}, {0.5f, 1.7f}, {0.25f, 1.95f}});
    m.Around(3, Z, [&] {
        g.Trim().Extrude({}, X,
                         {{0.2f, 0.45f}, {0.6f, 0.72f}, {1.3f, 0.72f}, {1.7f, 0.45f}, {1.3f, 0.54f}, {0.6f, 0.54f}},
                         0.2f, 0.03f);
    });
    g.Metal().Box({0, -0.42f, 0.9f}, {0.4f, 0.2f, 1.5f}, 0.05f);
}

void Launcher(Gunsmith& g, MeshBuilder& m) {
    Measure(g, 1.7f, 0.46f, 0.46f);
    g.Furniture().Disc({0, 0, 0.8f}, Z, 0.46f, 1.9f, 0.06f);
    m.Row(2, {0, 0, 1.5f}, [&] { g.Metal().Disc({0, 0, 0.05f}, Z, 0.53f, 0.26f, 0.05f); });
    g.Trim().Disc({0, 0, 0.7f}, Z, 0.48f, 0.14f).Disc({0, 0, 0.95f}, Z, 0.48f, 0.14f);
}

void Pole(Gunsmith& g, MeshBuilder&) {
    g.Furniture().Tube({0, 0, 0.1f}, {0, -0.3f, -1.4f}, 0.22f, 0.17f);
    g.Trim().Ball({0, -0.3f, -1.4f}, 0.27f).Tube({}, {0, -0.08f, -0.4f}, 0.27f);
}

void Knob(Gunsmith& g, MeshBuilder&) {
    g.Trim().Lathe({}, Z, {{0, -0.65f}, {0.2f, -0.58f}, {0.24f, -0.42f}, {0.12f, -0.25f}, {0.2f, 0}});
}

void ClubStock(Gunsmith& g, MeshBuilder&) {
    g.Furniture().Extrude({}, X,
                          {{0.1f, 0.12f},
                           {-0.4f, -0.02f},
                           {-0.9f, 0.02f},
                           {-1.35f, 0.2f},
                           {-1.2f, -0.4f},
                           {-1.35f, -1.05f},
                           {-0.8f, -0.65f},
                           {-0.35f, -0.48f},
                           {0.1f, -0.45f}},
                          0.5f, 0.1f);
    g.Trim().Extrude({0, -0.33f, -0.85f}, X, StarOutline(4, 0.22f, 0.1f), 0.54f);
}

void WoodStock(Gunsmith& g, MeshBuilder&) {
    g.Furniture().Extrude({}, X,
                          {{0.1f, 0.14f},
                           {-0.35f, -0.06f},
                           {-0.5f, 0.04f},
                           {-1.25f, -0.02f},
                           {-1.25f, -0.92f},
                           {-0.35f, -0.5f},
                           {0.1f, -0.45f}},
                          0.52f, 0.1f);
    g.Trim().Box({0, -0.47f, -1.27f}, {0.54f, 0.98f, 0.16f}, 0.05f);
}

void WireStock(Gunsmith& g, MeshBuilder& m) {
    m.MirrorX([&] {
        g.Metal()
            .Sides(6)
            .Tube({0.17f, 0.1f, 0.1f}, {0.17f, 0.05f, -1.2f}, 0.08f)
            .Tube({0.17f, -0.28f, 0.1f}, {0.17f, -0.6f, -1.2f}, 0.08f);
    });
    g.Furniture().Box({0, -0.28f, -1.2f}, {0.56f, 0.98f, 0.22f}, 0.08f);
}

void SolidStock(Gunsmith& g, MeshBuilder&) {
    g.Metal().Tube({}, {0, 0, -0.5f}, 0.19f);
    g.Furniture().Extrude({}, X, {{-0.3f, 0.27f}, {-1.2f, 0.27f}, {-1.2f, -0.75f}, {-0.9f, -0.7f}, {-0.3f, -0.2f}},
                          0.52f, 0.08f);
    g.Dark().Box({0, -0.24f, -1.24f}, {0.56f, 1.08f, 0.16f}, 0.05f);
    g.Trim().Box({0, -0.02f, -0.75f}, {0.56f, 0.12f, 0.5f});
}

void FrameStock(Gunsmith& g, MeshBuilder&) {
    g.Furniture()
        .Box({0, 0.08f, -0.55f}, {0.5f, 0.38f, 1.3f}, 0.08f)
        .Beam({0, -0.95f, 0.1f}, {0, -0.6f, -1.15f}, {0.3f, 0.2f});
    g.Trim().Box({0, 0.3f, -0.65f}, {0.54f, 0.18f, 0.7f}, 0.06f);
    g.Dark().Box({0, -0.25f, -1.2f}, {0.54f, 1.1f, 0.24f}, 0.08f);
}

void PadStock(Gunsmith& g, MeshBuilder&) {
    g.Furniture().Extrude(
        {}, X, {{0.1f, 0.36f}, {-1.0f, 0.3f}, {-1.0f, -0.7f}, {-0.45f, -0.7f}, {-0.2f, -0.4f}, {0.1f, -0.4f}}, 0.66f,
        0.12f);
    g.Dark().Box({0, -0.2f, -1.05f}, {0.6f, 1.04f, 0.2f}, 0.07f);
    g.Trim().Box({0, 0, -0.55f}, {0.7f, 0.2f, 0.5f}, 0.03f);
}

void TankStock(Gunsmith& g, MeshBuilder&) {
    g.Furniture().Capsule({0, -0.08f, -0.3f}, {0, -0.14f, -0.9f}, 0.4f);
    g.Trim().Disc({0, -0.11f, -0.6f}, Z, 0.44f, 0.18f, 0.03f);
    g.Dark().Sides(6).Pipe({{0, 0.2f, -0.8f}, {0, 0.6f, -0.6f}, {0, 0.72f, -0.2f}, {0, 0.6f, 0.15f}, {0, 0.2f, 0.3f}},
                           0.08f);
}

void Spade(Gunsmith& g, MeshBuilder& m) {
    m.MirrorX([&] {
        g.Furniture().Capsule({0.45f, -0.3f, -0.55f}, {0.45f, 0.3f, -0.55f}, 0.14f);
        g.Metal()
            .Beam({0.15f, 0.3f, 0.1f}, {0.45f, 0.38f, -0.6f}, {0.2f, 0.1f})
            .Beam({0.15f, -0.3f, 0.1f}, {0.45f, -0.38f, -0.6f}, {0.2f, 0.1f});
    });
}

void TailFins(Gunsmith& g, MeshBuilder& m) {
    g.Metal().Tube({0, 0, 0.1f}, {0, 0, -0.8f}, 0.36f, 0.16f);
    g.Light().Ball({0, 0, -0.85f}, 0.18f);
    m.Around(3, Z, [&] {
        g.Trim().Extrude({}, X, {{0.3f, 0.3f}, {-0.45f, 0.85f}, {-1.05f, 0.95f}, {-0.6f, 0.15f}}, 0.14f, 0.04f);
    });
}

void Exhaust(Gunsmith& g, MeshBuilder&) {
    g.Metal().Lathe({}, Z, {{0.56f, -1.2f}, {0.56f, -1.05f}, {0.32f, -0.6f}, {0.32f, 0}});
    g.Trim().Torus({0, 0, -1.18f}, Z, 0.53f, 0.08f);
    g.Dark().Disc({0, 0, -1.2f}, Z, 0.48f, 0.04f);
}

void Grip(Gunsmith& g, MeshBuilder& m) {
    g.Dark().Extrude({}, X, {{0.2f, -0.3f}, {0.68f, -0.3f}, {0.42f, -1.2f}, {-0.1f, -1.12f}}, 0.42f, 0.08f);
    g.Trim().Beam({0, -1.12f, -0.1f}, {0, -1.2f, 0.46f}, {0.46f, 0.12f});
    Trigger(g, m);
}

void WoodGrip(Gunsmith& g, MeshBuilder& m) {
    g.Furniture().Extrude(
        {}, X, {{0.0f, -0.15f}, {0.62f, -0.35f}, {0.42f, -0.75f}, {0.4f, -1.3f}, {-0.3f, -1.3f}, {-0.22f, -0.7f}}, 0.5f,
        0.1f);
    g.Trim().Disc({0, -0.85f, 0.08f}, X, 0.12f, 0.54f);
    Trigger(g, m);
}

void PommelGrip(Gunsmith& g, MeshBuilder& m) {
    g.Furniture().Pipe({{0, -0.1f, 0.5f}, {0, -0.2f, 0.05f}, {0, -0.5f, -0.3f}, {0, -0.95f, -0.48f}}, 0.27f);
    g.Trim().Ball({0, -1.05f, -0.5f}, 0.36f);
    Trigger(g, m);
}

void Lever(Gunsmith& g, MeshBuilder& m) {
    g.Metal().Sides(6).Pipe(
        {{0, -0.4f, 0.45f}, {0, -0.8f, 0.4f}, {0, -0.98f, 0}, {0, -0.92f, -0.3f}, {0, -0.65f, -0.3f}, {0, -0.5f, 0.1f}},
        0.07f);
    Trigger(g, m);
}

void ForeGrip(Gunsmith& g, MeshBuilder&) {
    g.Furniture().Lathe(g.Along(0.3f), Y,
                        {{0.14f, -1.05f}, {0.21f, -0.95f}, {0.16f, -0.75f}, {0.2f, -0.55f}, {0.15f, 0}});
}

} // namespace

std::span<const GunPart> GunBodies() {
    static constexpr GunPart Parts[] = {{"pot", Pot},     {"timber", Timber}, {"wheel", Wheel},
                                        {"plate", Plate}, {"boiler", Boiler}, {"block", Block},
                                        {"tube", Tube},   {"rail", Rail},     {"wedge", Wedge},
                                        {"bulb", Bulb},   {"orb", Orb},       {"launcher", Launcher}};
    return Parts;
}

std::span<const GunPart> GunStocksAndGrips() {
    static constexpr GunPart Parts[] = {{"pole", Pole},
                                        {"knob", Knob},
                                        {"club_stock", ClubStock},
                                        {"wood_stock", WoodStock},
                                        {"wire_stock", WireStock},
                                        {"solid_stock", SolidStock},
                                        {"frame_stock", FrameStock},
                                        {"pad_stock", PadStock},
                                        {"tank_stock", TankStock},
                                        {"spade", Spade},
                                        {"tail_fins", TailFins},
                                        {"exhaust", Exhaust},
                                        {"grip", Grip},
                                        {"wood_grip", WoodGrip},
                                        {"pommel_grip", PommelGrip},
                                        {"trigger", Trigger},
                                        {"lever", Lever},
                                        {"fore_grip", ForeGrip}};
    return Parts;
}

} // namespace bw
