#pragma once

#include "playtest/Tour.h"

namespace bw {

/// The tour's stops from the splash to the result panels: the table, each track piece in each theme, and each level
/// end. The missions have their own.
std::vector<TourStop> LevelStops();

} // namespace bw
