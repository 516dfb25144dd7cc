#pragma once

namespace bw {

class Player;
class SoldierModeController;

/// Drags the gun after the enemy nearest to the sight, until it is destroyed or the finger must be put down afresh.
void PlayAntiAir(Player& player, SoldierModeController& mission, bool isIdle);

} // namespace bw
