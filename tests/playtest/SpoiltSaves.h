#pragma once

#include "playtest/Ledger.h"
#include "playtest/Player.h"

namespace bw {

/// The save of a player who has played on from a well-filled one, with a key of every kind that the game reads.
SaveContents PlayForFullSave();

/// Puts extreme or wrong-typed values into `contents`, as the options' seed picks: the lowest seeds put one such value
/// under every key at once, the others a mixture under some. Then the monkey has its turn on that save, and the
/// scripted player must play a level to its outcome. Returns a line about the game; throws `PlaytestFailure`.
std::string PlaySpoiltSave(PlayerOptions options, SaveContents contents);

} // namespace bw
