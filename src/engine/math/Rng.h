#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <utility>

namespace bw {

/// A small seeded random generator that gives the same numbers on every platform. Art and effects keep one of
/// their own; the game's rules use `Random`.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Next();
    /// In [0, 1).
    float Value();
    /// From `min` to `max`.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// One element of a container that is not empty.
    template <class Container>
    auto& Pick(Container& items) {
        return items.at(Range(0, static_cast<int>(items.size())));
    }

    template <class Container>
    void Shuffle(Container& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            std::swap(items[i], items[Range(0, i + 1)]);
        }
    }

private:
    std::uint64_t _state;
};

} // namespace bw
