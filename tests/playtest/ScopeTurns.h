#pragma once

namespace bw {

class Player;
class SoldierModeController;

/// The `MissionTurn`s of the scoped missions: each picks a target, opens the scope, steadies it and fires once.
void PlaySniper(Player& player, SoldierModeController& mission, bool isIdle);
void PlayTank(Player& player, SoldierModeController& mission, bool isIdle);
void PlayGiantKiller(Player& player, SoldierModeController& mission, bool isIdle);

} // namespace bw
