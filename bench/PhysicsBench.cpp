#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

namespace bw {
namespace {

constexpr float FrameSeconds = 1.0F / 60;
constexpr int Columns = 22;
constexpr int Rows = 60;
constexpr int TrackTriggers = 150;
constexpr float TrackLength = 900;
constexpr Layer GroundLayer = 1;
constexpr Layer BulletLayer = 2;

SceneObject& NewObject(Vec3 position, Layer layer = DefaultLayer) {
    return Instantiate([layer](SceneObject& root) { root.SetLayer(layer); }, position);
}

/// Carries a block of bullets down the track and round again.
struct BulletBlock final : Component {
    std::vector<Transform*> bullets;
    float z = 0;

    void FixedUpdate() override {
        z = Repeat(z + 25 * Time::Delta(), TrackLength);
        for (int column = 0; column < Columns; ++column) {
            const float x = 0.65F * (static_cast<float>(column) - Columns / 2.0F);
            for (int row = 0; row < Rows; ++row) {
                bullets[column * Rows + row]->SetPosition({x, 0.5F, z - 0.65F * static_cast<float>(row)});
            }
        }
    }
};

/// A frame of 1,320 bullets among 150 triggers at 200 steps a second. Without colliders on the bullets (argument 0)
/// it is the cost of moving them; the difference is the trigger pass.
void TriggerFrame(benchmark::State& state) {
    World world;
    Time::SetFixedDelta(0.005F);
    Physics::SetLayerMeets(BulletLayer, MaskOf(DefaultLayer));
    Rng rng;
    for (int i = 0; i < TrackTriggers; ++i) {
        const Vec3 place(rng.Range(-8.0F, 8.0F), 1, TrackLength * static_cast<float>(i) / TrackTriggers);
        NewObject(place).Add<BoxCollider>(Vec3(2, 2, 1)).SetTrigger(true);
    }
    auto& block = NewObject({}).Add<BulletBlock>();
    for (int i = 0; i < Columns * Rows; ++i) {
        SceneObject& bullet = NewObject({}, BulletLayer);
        bullet.Add<SphereCollider>(0.25F).SetTrigger(true).SetEnabled(state.range(0) != 0);
        block.bullets.push_back(&bullet.transform);
    }
    for ([[maybe_unused]] auto iteration : state) {
        world.Step(FrameSeconds);
    }
}
BENCHMARK(TriggerFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// One ray down onto a track of 30 slabs.
void GroundRay(benchmark::State& state) {
    const World world;
    for (int i = 0; i < 30; ++i) {
        NewObject({0, -1, 30 * i}, GroundLayer).Add<BoxCollider>(Vec3(20, 2, 30));
    }
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(Physics::Raycast({{3, 1, 400}, -Axis::Up}, {MaskOf(GroundLayer)}));
    }
}
BENCHMARK(GroundRay);

/// A frame of a tower of 96 blocks: in the two seconds after it is blown up (argument 0), and long after.
void DebrisFrame(benchmark::State& state) {
    constexpr int TimedFrames = 120;
    while (state.KeepRunningBatch(TimedFrames)) {
        state.PauseTiming();
        World world;
        NewObject({0, -1, 0}).Add<BoxCollider>(Vec3(400, 2, 400));
        for (int i = 0; i < 96; ++i) {
            SceneObject& block = NewObject(Vec3(i % 4, i / 16, i / 4 % 4) * 3.0F + Vec3(0, 1.5F, 0));
            block.Add<BoxCollider>(Vec3(3));
            block.Add<Rigidbody>().AddExplosionForce(20, {3, 2, 0}, 15, 5, ForceMode::Impulse);
        }
        for (int frame = 0; frame < state.range(0) * 60; ++frame) {
            world.Step(FrameSeconds);
        }
        state.ResumeTiming();
        for (int frame = 0; frame < TimedFrames; ++frame) {
            world.Step(FrameSeconds);
        }
    }
}
BENCHMARK(DebrisFrame)->Arg(0)->Arg(20)->Iterations(360)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bw
