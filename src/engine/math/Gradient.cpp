/*
 * Keeps its keys sorted in a fixed array and blends the two around a time, holding the end colours
 * outside them.
 */
#include "engine/math/Gradient.h"

#include "engine/Errors.h"
#include "engine/math/Math.h"

namespace bw {

// At least 1, so that without keys `Evaluate` reads the default white entry.
Gradient::Gradient(std::span<const Key> keys) : _count(std::max<std::size_t>(keys.size(), 1)) {
    if (keys.size() > MaxKeys) {
        throw GameError("a gradient has too many keys");
    }
    std::ranges::partial_sort_copy(keys, _keys, {}, &Key::time, &Key::time);
}

Color Gradient::Evaluate(float time) const {
    for (std::size_t i = 1; i < _count; ++i) {
        if (time < _keys[i].time) {
            return Lerp(_keys[i - 1].color, _keys[i].color, InverseLerp(_keys[i - 1].time, _keys[i].time, time));
        }
    }
    return _keys[_count - 1].color;
}

} // namespace bw
