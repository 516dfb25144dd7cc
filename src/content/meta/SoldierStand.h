#pragma once

#include "content/meta/LobbyShell.h"

namespace bw {

class RectTransform;
class SoldierStandUI;
class SoldierUpgradeScreenUI;

/// Where a stand's podium is shown.
struct StandPlace {
    /// An empty object to become the podium.
    SceneObject& podium;
    /// Covers the soldier, who is about 590 units tall in it.
    RectTransform& area;
};

/// The stand, with its name plate and buttons around the middle of `page`, and the picker that it opens.
SoldierStandUI& BuildSoldierStand(const LobbyShell& shell, RectTransform& page, const StandPlace& place,
                                  SoldierUpgradeScreenUI& upgradeScreen);

} // namespace bw
