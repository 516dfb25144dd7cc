#pragma once

#include "soldier_modes/framework/tutorial/TargetIconTutorial.h"

namespace bw {

/// Marks the tower's enemies; give it the layers that the player's taps can land on.
using SkyHunterTutorial = TargetIconTutorial;

} // namespace bw
