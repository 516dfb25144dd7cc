/*
 * Derives its numbers from one 64-bit counter that `Next` advances, so the order and number of
 * draws decide what a later call returns for a given seed.
 */
#include "engine/math/Rng.h"

namespace bw {

std::uint64_t Rng::Next() {
    // A counter scrambled by multiplying and folding, so that neighbouring seeds give unrelated streams.
    _state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t bits = _state;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBULL;
    return bits ^ (bits >> 31U);
}

float Rng::Value() {
    // Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 40U) * 0x1p-24F;
}

int Rng::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, because the difference of two ints may not fit in an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec2 Rng::InsideUnitCircle() {
    const float angle = Range(0.0F, 2 * Pi);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Rng::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Rng::OnUnitSphere() {
    // Slices of equal height cover equal areas of a sphere, so an even height gives an even
    // spread.
    const float height = Range(-1.0F, 1.0F);
    const float angle = Range(0.0F, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

} // namespace bw
