#pragma once

#include "playtest/Tour.h"

namespace bw {

/// The tour's stops on a save that cannot be written: the banner in the lobby, the run and over a panel, and its
/// going once the save works again.
std::vector<TourStop> SaveStops();

} // namespace bw
