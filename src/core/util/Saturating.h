#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/// Integer arithmetic for counters and currencies, which stop at the limits of an int instead of overflowing.
namespace bw {

/// Truncates towards zero.
constexpr int SaturatedInt(double value) {
    using Range = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Range::min(), Range::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return SaturatedInt(static_cast<double>(a) + b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return SaturatedInt(static_cast<double>(a) * b);
}

/// Rounds to the nearest integer, halves to the even one.
inline int RoundToInt(double value) {
    return SaturatedInt(std::nearbyint(value));
}

} // namespace bw
