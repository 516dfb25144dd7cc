#pragma once

#include "playtest/Player.h"

namespace bw {

class Player;

/// A stretch of the tour: it gets a fresh player with an empty save, and takes a `Shot` of all that it passes.
struct TourStop {
    std::string name;
    std::function<void(Player&)> visit;
    /// The remote configuration that it needs.
    int variant = 0;
    int sagaMap = 0;
    AdsHabit ads = AdsHabit::Accept;
    /// Whether its game keeps the save in a folder, rather than in memory.
    bool keepsSave = false;
};

/// Each feature adds its own.
std::vector<TourStop> TourStops();

/// Plays the stop in a game of its own.
void Visit(const TourStop& stop, PlayerOptions options);

} // namespace bw
