/*
 * Keeps the surface size and frame rates in a Service of the current world, not in globals.
 */
#include "engine/platform/Screen.h"

#include "engine/scene/World.h"

namespace bw::Screen {
namespace {

struct State final : Service {
    Vec2Int size = DefaultSize;
    int frameRate = MaxFrameRate;
    int refreshRate = MaxFrameRate;
};

} // namespace

Vec2 Size() {
    return Use<State>().size;
}

void SetSize(Vec2Int pixels) {
    // Camera divides by the height, so neither side may be 0.
    Use<State>().size = glm::max(pixels, Vec2Int(1));
}

int RefreshRate() {
    return Use<State>().refreshRate;
}

void SetRefreshRate(int hertz) {
    Use<State>().refreshRate = std::max(hertz, 1);
}

int TargetFrameRate() {
    return Use<State>().frameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // At least 1, since Window::Run divides a second by it.
    Use<State>().frameRate = std::clamp(framesPerSecond, 1, MaxFrameRate);
}

} // namespace bw::Screen
