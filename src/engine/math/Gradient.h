#pragma once

#include "engine/math/Color.h"

#include <array>
#include <initializer_list>
#include <span>

namespace bw {

/// Colours blended along [0, 1]; white without keys. Copying one does not allocate.
///
///     const Gradient fade{{0, gold}, {1, gold.WithAlpha(0)}};
class Gradient {
public:
    static constexpr std::size_t MaxKeys = 8;

    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Key> keys) : Gradient(std::span(keys.begin(), keys.size())) {}
    /// The keys may come in any order. Throws `GameError` for more than `MaxKeys`.
    explicit Gradient(std::span<const Key> keys);

    Color Evaluate(float time) const;

private:
    std::array<Key, MaxKeys> _keys{};
    std::size_t _count = 1;
};

} // namespace bw
