#pragma once

#include "content/meta/LobbyShell.h"

namespace bw {

/// The weapons tab: the eras' grids above the three upgrade cards, and the tutorial of its first visit.
void BuildWeaponScreen(const LobbyShell& shell);

} // namespace bw
