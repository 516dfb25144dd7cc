// What a frame like the run's costs to draw at 540 x 960: sea, track, islands, a crowd and a formation of bullets.

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"

#include <benchmark/benchmark.h>

namespace bw {
namespace {

/// A software driver goes on compiling shaders for the first few frames.
constexpr int WarmUpFrames = 5;
constexpr int Columns = 22;
constexpr float Spacing = 0.65F;

/// A profile of (radius, height) points, from the bottom up, turned about y.
std::shared_ptr<Mesh> Turned(const std::vector<Vec2>& profile, std::uint32_t sides, Color color, float gloss = 0) {
    // Neighbouring bands share no vertices: each has its own two rings, whose normals come from
    // that band's slope. Shading is therefore smooth around the axis and has a hard edge where the
    // profile bends. Two equal points in a row would leave a band without a direction. A profile
    // of 6 points with 8 sides gives 5 x 8 x 2 = 80 vertices and as many triangles.
    auto mesh = std::make_shared<Mesh>();
    for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        const Vec2 slope = Normalized(profile[ring + 1] - profile[ring]);
        const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        for (std::uint32_t side = 0; side < sides; ++side) {
            // The half step turns a flat side, not a corner, towards the axes. With 4 sides the
            // corners lie at 45 degrees, so a radius of 0.7071 makes a square of side 1, and a
            // slab's x and z scale is its size in world units.
            const Quat turn = Euler(0, (static_cast<float>(side) + 0.5F) * 360 / static_cast<float>(sides), 0);
            for (const Vec2& point : {profile[ring], profile[ring + 1]}) {
                mesh->vertices.push_back({turn * Vec3(point, 0), turn * Vec3(slope.y, -slope.x, 0), color, gloss});
            }
            const std::uint32_t here = base + 2 * side;
            // The last side joins up with the first: of 8 sides, side 7 has its vertices at base +
            // 14 and takes base + 0 as the next.
            const std::uint32_t next = base + 2 * ((side + 1) % sides);
            mesh->indices.insert(mesh->indices.end(), {here, next, here + 1, next, next + 1, here + 1});
        }
    }
    return mesh;
}

MeshPtr Ball(Color color) {
    return Turned({{0, -1}, {0.6F, -0.8F}, {1, -0.3F}, {1, 0.3F}, {0.6F, 0.8F}, {0, 1}}, 8, color);
}

MeshRenderer& Put(SceneObject& root, MeshPtr mesh, Vec3 position, Vec3 scale = Vec3(1)) {
    auto& renderer = root.AddChild("Thing", position).Add<MeshRenderer>(std::move(mesh));
    renderer.transform.SetLocalScale(scale);
    return renderer;
}

void AddScenery(SceneObject& root) {
    const MeshPtr slab = Turned({{0.7071F, -1}, {0.7071F, 0}, {0, 0}}, 4, Color{});
    Put(root, slab, {0, -3, 0}, {2000, 1, 2000}).material = Material::Water(Color::Hex(0x2EC4DE));
    Rng rng;
    for (int i = 0; i < 40; ++i) {
        const float z = static_cast<float>(i) * 10 - 20;
        // Slabs 10 deep at steps of 10 meet without a gap. The profile's top is at height 0, so
        // the track's surface stays there whatever the vertical scale.
        Put(root, slab, {0, 0, z}, {20, 2, 10}).color = Color::Hex(i % 2 == 0 ? 0xF8FBFF : 0xE8ECFA);
        // Every island and tree is a mesh of its own, which is the renderer's worst case.
        const Vec3 island((i % 2 == 0 ? 1.0F : -1.0F) * rng.Range(19.0F, 28.0F), -3, z);
        // The centre lies at the water's surface, so the lower half is sunk. The second ball is
        // narrower but taller, which leaves a rim of the first one showing.
        Put(root, Ball(Color::Hex(0xF7DFA0)), island, {7, 1, 6});
        Put(root, Ball(Color::Hex(0x6BCB4F)), island, {5.5F, 2, 4.5F});
        for (int tree = 0; tree < 4; ++tree) {
            Put(root, Ball(Color::Hex(0x3FA85F)), island + rng.OnUnitSphere() * Vec3(4, 1, 3) + Vec3(0, 4, 0), Vec3(2));
        }
    }
    for (int part = 0; part < 12; ++part) {
        // The opposite case to the islands: 12 meshes serve 240 renderers, 20 for each mesh.
        const MeshPtr mesh = Ball(Color::Hex(0xEF4444));
        for (int figure = 0; figure < 20; ++figure) {
            Put(root, mesh, {figure % 5 * 2 - 4, 0.5 + part * 0.3, 70 + figure / 5 * 2}, Vec3(0.6F));
        }
    }
}

void AddBullets(SceneObject& root, int count) {
    const Color brass = Color::Hex(0xFFC93C);
    const auto bullet = Turned({{0.28F, 0}, {0.28F, 0.8F}, {0.2F, 1.2F}, {0, 1.5F}}, 8, brass, 1);
    // The same height and radius with less detail: 2 bands of 5 sides make 20 triangles, against 3
    // x 8 x 2 = 48 in the full mesh.
    bullet->coarse = Turned({{0.28F, 0}, {0.28F, 0.9F}, {0, 1.5F}}, 5, brass, 1);
    for (int i = 0; i < count; ++i) {
        // The divisions are in whole numbers, before the scaling. Columns run from -11 to 10, so x
        // goes from -7.15 to 6.5; 1,320 bullets fill 60 rows, while 140 fill 6 and put 8 in a
        // seventh.
        Put(root, bullet, Vec3(i % Columns - Columns / 2, 0, i / Columns) * Spacing);
    }
}

void DrawRun(benchmark::State& state) {
    // Declared before the world, so that it is destroyed after the world and the renderer in it.
    const Window window("Benchmark", {540, 960}, Window::Mode::OffScreen);
    World world;
    auto& renderer = world.Provide<Renderer>();
    Instantiate([&](SceneObject& root) {
        root.AddChild("Camera", {0, 22, -22}, {22, 0, 0}).Add<Camera>();
        AddScenery(root);
        AddBullets(root, static_cast<int>(state.range(0)));
    });

    // Reading the picture back waits for the drawing to finish, as showing it would.
    for (int i = 0; i < WarmUpFrames; ++i) {
        renderer.Capture();
    }
    for ([[maybe_unused]] auto frame : state) {
        benchmark::DoNotOptimize(renderer.Capture());
    }
    state.counters["calls"] = renderer.Stats().drawCalls;
    state.counters["triangles"] = renderer.Stats().triangles;
}

// Wall time, because drawing may be done by the driver's threads or the graphics hardware, which
// this thread's processor time would leave out.
BENCHMARK(DrawRun)->ArgName("bullets")->Arg(140)->Arg(1320)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace bw
