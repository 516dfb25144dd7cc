#pragma once

#include "content/meta/LobbyShell.h"

#include <span>

namespace bw {

class LobbyScreenUI;
class RectTransform;
class SoldierUpgradeScreenUI;
class SoldiersScreenUI;
class WeaponUpgradeCard;

/// The three steps that teach upgrading a soldier, each on its screen.
void BuildUpgradeTutorial(const LobbyShell& shell, LobbyScreenUI& main, SoldiersScreenUI& soldiers,
                          SoldierUpgradeScreenUI& upgradeScreen);
/// Dims the weapon screen's page above the shelf, and walks through the cards on that.
void BuildWeaponTutorial(const LobbyShell& shell, RectTransform& page, RectTransform& shelf,
                         std::span<WeaponUpgradeCard* const> cards);
/// The notice of a new soldier, and the guided pick of the second.
void BuildNewSoldierTutorial(const LobbyShell& shell, LobbyScreenUI& main);

} // namespace bw
