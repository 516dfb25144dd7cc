#pragma once

namespace bw {

class Player;
class SoldierModeController;

/// The turn of all three hold-to-fire missions: picks an enemy, holds the aim button and follows the enemy with the
/// crosshair until it falls or the magazine is empty.
void PlayHoldToFire(Player& player, SoldierModeController& mission, bool isIdle);

} // namespace bw
