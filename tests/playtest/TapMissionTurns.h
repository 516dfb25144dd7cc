#pragma once

namespace bw {

class Player;
class SoldierModeController;

/// The commando's and the sky hunter's turn: finds an enemy in the open and taps him until he falls or is hidden.
void PlayTapMission(Player& player, SoldierModeController& mission, bool isIdle);

} // namespace bw
