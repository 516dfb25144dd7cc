#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace bw {

/// One straight piece of a closed outline, in pixels.
struct OutlineEdge {
    Vec2 from;
    Vec2 to;
};

/// The signed distance to an outline at every pixel centre, bottom row first: 0.5 (of 255) on the outline, 1 at
/// `spread` pixels inside and 0 at `spread` pixels outside.
std::vector<std::uint8_t> MakeDistanceField(std::span<const OutlineEdge> edges, int width, int height, float spread);

} // namespace bw
