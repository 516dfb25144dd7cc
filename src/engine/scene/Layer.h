#pragma once

#include <cstdint>

namespace bw {

/// One of 32 groups of objects that cameras, rays and contacts can tell apart. The game names them.
using Layer = int;
using LayerMask = std::uint32_t;

inline constexpr Layer DefaultLayer = 0;
inline constexpr int LayerCount = 32;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << static_cast<unsigned>(layers)) | ... | LayerMask{0});
}

} // namespace bw
