#pragma once

#include "meta/shell/ScreenUI.h"

namespace bw {

class SoldierCard;
class SoldierUpgradeScreenUI;
class Text;

/// The tab that lists the roster with a card bar under each soldier. It needs a card for every soldier.
class CollectionScreenUI final : public ScreenUI {
public:
    Ref<Text> unlockedSoldierCountLabel;
    Ref<SoldierUpgradeScreenUI> soldierUpgradeScreen;
    std::vector<Ref<SoldierCard>> soldierCards;

    void OpenScreen() override;
    /// Lights the tab when any soldier has the cards for an upgrade.
    void CheckNotifications() override;
    void SetUnlockedSoldierText();
    void SetCards();
    void RefreshCards() { SetCards(); }
};

} // namespace bw
