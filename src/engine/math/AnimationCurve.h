#pragma once

#include <initializer_list>
#include <vector>

namespace bw {

/// A smooth curve through its keys that never overshoots them, and is level before the first and after the last.
/// Two keys give a straight line; none gives 0.
///
///     const AnimationCurve pop{{0, 0}, {0.2F, 1}, {1, 0}};
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Key> keys) : AnimationCurve(std::vector<Key>(keys)) {}
    /// The keys may come in any order.
    explicit AnimationCurve(std::vector<Key> keys);

    float Evaluate(float time) const;

private:
    float SlopeAfter(std::size_t key) const;
    float TangentAt(std::size_t key) const;

    std::vector<Key> _keys;
};

} // namespace bw
