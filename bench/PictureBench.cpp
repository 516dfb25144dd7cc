// What a picture of a model costs to paint, as an offer's or a card's is at its first show: rendered at 448 x 336,
// read back and outlined in ink.

#include "content/art/MeshBuilder.h"
#include "content/art/Pictures.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

namespace bw {
namespace {

/// A software driver goes on compiling shaders for the first few pictures.
constexpr int WarmUpPictures = 5;

/// Eight bullets in two rows, as the table's double bullets offer shows them.
MeshPtr Bullets() {
    MeshBuilder m;
    for (int i = 0; i < 8; ++i) {
        const Vec3 at = Vec3(i % 4, 0, i / 4) * 0.75F;
        m.Paint(Color::Hex(0xFFC93C)).Capsule(at, at + Vec3(0, 1.2F, 0), 0.28F, 0.1F);
    }
    return m.Share();
}

void PaintPicture(benchmark::State& state) {
    const Window window("Benchmark", {540, 960}, Window::Mode::OffScreen);
    World world;
    world.Provide<Renderer>();
    const MeshPtr mesh = Bullets();
    const Framing framing{.angles = {22, 200, 0}, .width = 448, .height = 336};
    for (int i = 0; i < WarmUpPictures; ++i) {
        PaintMesh(mesh, framing);
    }
    for ([[maybe_unused]] auto picture : state) {
        benchmark::DoNotOptimize(PaintMesh(mesh, framing));
    }
}

void OutlinePicture(benchmark::State& state) {
    const Window window("Benchmark", {540, 960}, Window::Mode::OffScreen);
    World world;
    world.Provide<Renderer>();
    Image picture = PaintMesh(Bullets(), {.angles = {22, 200, 0}, .width = 448, .height = 336, .outline = 0});
    for ([[maybe_unused]] auto outline : state) {
        Image image = picture;
        AddInkOutline(image, 6);
        benchmark::DoNotOptimize(image);
    }
}

BENCHMARK(PaintPicture)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(OutlinePicture)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace bw
