/*
 * Evaluates a cubic Hermite curve: the constructor sorts the keys, then `Evaluate` finds the pair
 * around a time and blends them with slopes from the neighbouring spans.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>

namespace bw {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Stable, so keys of equal time keep their given order and form a step: the last one's value
    // holds from that time.
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin());
    if (next == 0 || next == _keys.size()) {
        return next == 0 ? _keys.front().value : _keys.back().value;
    }
    // Here `from.time <= time < to.time`, so `span` is above zero.
    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // With keys {0, 0} and {1, 1} at 0.25, this adds 0.094 to the eased 0.156, giving 0.25.
    const float bend = span * t * rest * (rest * TangentAt(next - 1) - t * TangentAt(next));
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + bend;
}

float AnimationCurve::SlopeAfter(std::size_t key) const {
    const float span = _keys[key + 1].time - _keys[key].time;
    return span > 0 ? (_keys[key + 1].value - _keys[key].value) / span : 0;
}

float AnimationCurve::TangentAt(std::size_t key) const {
    const float before = SlopeAfter(key == 0 ? 0 : key - 1);
    const float after = SlopeAfter(std::min(key, _keys.size() - 2));
    // The harmonic mean is what keeps the curve between its keys.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace bw
