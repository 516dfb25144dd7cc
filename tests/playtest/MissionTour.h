#pragma once

#include "playtest/Tour.h"

namespace bw {

/// The tour's stops at the soldier gate, in each bonus level and on every map of every mission.
std::vector<TourStop> MissionStops();

} // namespace bw
