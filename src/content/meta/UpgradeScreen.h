#pragma once

#include "content/meta/LobbyShell.h"

namespace bw {

class SoldierUpgradeScreenUI;

/// The overlay for one soldier, with its two inventories. It is built hidden.
SoldierUpgradeScreenUI& BuildUpgradeScreen(const LobbyShell& shell);

} // namespace bw
