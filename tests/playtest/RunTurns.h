#pragma once

namespace bw {

class Player;

/// Answers the income offer at the start of a run.
bool IncomeTurn(Player& player);
/// Steers the running formation for a frame: through the better gates, past what hurts and over what pays.
bool SteerTurn(Player& player);

} // namespace bw
