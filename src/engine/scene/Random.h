#pragma once

#include "engine/math/Rng.h"

/// The game's one seeded stream of random numbers, for rules only: what is drawn here decides the game.
namespace bw::Random {

/// The stream itself, for `Pick`, `Shuffle` and random points.
Rng& Stream();

/// In [0, 1).
inline float Value() {
    return Stream().Value();
}
/// From `min` to `max`.
inline float Range(float min, float max) {
    return Stream().Range(min, max);
}
/// From `min` up to but not including `max`.
inline int Range(int min, int max) {
    return Stream().Range(min, max);
}

} // namespace bw::Random
