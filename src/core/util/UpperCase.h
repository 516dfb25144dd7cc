#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace bw {

/// For the game's own names, which are ASCII.
inline std::string UpperCase(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return upper;
}

} // namespace bw
