#pragma once

#include <limits>
#include <string_view>

namespace bw {

/// A saved integer that must lie between `min` and `max`. One that does not is logged, and replaced in the save file
/// by the nearest that does. For SaveManager, and for the features that keep keys of their own.
int LoadSavedCount(std::string_view key, int fallback = 0, int min = 0, int max = std::numeric_limits<int>::max());

} // namespace bw
