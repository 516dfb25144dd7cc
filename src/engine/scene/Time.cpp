/*
 * Reads and adjusts the clock of the current World; no time is stored here.
 */
#include "engine/scene/Time.h"

#include "engine/scene/World.h"

namespace bw::Time {
namespace {

// Keeps the step above zero, since FixedFraction divides by it.
constexpr float ShortestFixedDelta = 0.001F;

World::Clock& Clock() {
    return World::Current().GameClock();
}

} // namespace

float Delta() {
    return Clock().delta;
}

float UnscaledDelta() {
    return Clock().unscaledDelta;
}

float Now() {
    return static_cast<float>(Clock().now);
}

float UnscaledNow() {
    return static_cast<float>(Clock().unscaledNow);
}

float RealDelta() {
    return Clock().realDelta;
}

long Frame() {
    return Clock().frame;
}

void SetScale(float scale) {
    // A negative scale counts as 0, so scaled time cannot run backwards.
    Clock().scale = std::max(scale, 0.0F);
}

float FixedDelta() {
    return Clock().fixedDelta;
}

void SetFixedDelta(float seconds) {
    Clock().fixedDelta = std::max(seconds, ShortestFixedDelta);
}

float FixedFraction() {
    // A backlog of 0.005 with a step of 0.02 gives 0.25.
    return Clamp01(static_cast<float>(Clock().fixedBacklog) / Clock().fixedDelta);
}

} // namespace bw::Time
