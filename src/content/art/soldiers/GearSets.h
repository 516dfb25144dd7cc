#pragma once

#include "content/art/figure/FigureStyle.h"

#include <span>

namespace bw {

/// The outfits that any soldier can wear, plainest first.
std::span<const Outfit> GearSets();

} // namespace bw
