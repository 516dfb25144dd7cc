#pragma once

#include "engine/scene/Time.h"
#include "engine/ui/UiImage.h"

namespace bw {

/// Moves a tiling image on by one frame at `speed` tiles per second.
inline void ScrollPattern(UiImage& pattern, Vec2 speed) {
    const Vec2 corner = glm::fract(pattern.uvRect.min + speed * Time::Delta());
    pattern.uvRect = {corner, corner + pattern.uvRect.Size()};
}

} // namespace bw
