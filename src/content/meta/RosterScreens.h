#pragma once

#include "content/meta/LobbyShell.h"

namespace bw {

class CollectionScreenUI;
class SoldierUpgradeScreenUI;
class SoldiersScreenUI;

/// The two screens that may stand behind the soldiers tab.
SoldiersScreenUI& BuildSoldiersScreen(const LobbyShell& shell, SoldierUpgradeScreenUI& upgradeScreen);
CollectionScreenUI& BuildCollectionScreen(const LobbyShell& shell, SoldierUpgradeScreenUI& upgradeScreen);

} // namespace bw
