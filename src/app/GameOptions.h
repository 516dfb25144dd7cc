#pragma once

#include "engine/platform/Screen.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace bw {

/// What can be chosen when the game is started.
struct GameOptions {
    /// Empty keeps the progress in memory only.
    std::filesystem::path saveDir;
    /// Without one, every start plays differently.
    std::optional<std::uint64_t> seed;
    /// The two remote-configuration integers that the publisher stand-in serves.
    int shorterLevels = 0;
    int sagaMap = 0;
    bool areAdsReady = true;
    Vec2Int size = Screen::DefaultSize;
};

} // namespace bw
