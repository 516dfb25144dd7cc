/*
 * Ties a collection card to its soldier, card bar and upgrade screen. SetupCard has to run before
 * a tap, which uses the soldier and screen it stores.
 */
#include "meta/soldiers/SoldierCard.h"

#include "core/soldiers/Soldier.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/soldiers/CardIndicatorCollectionUI.h"
#include "meta/soldiers/SoldierUpgradeScreenUI.h"

namespace bw {

void SoldierCard::SetupCard(Soldier& shown, SoldierUpgradeScreenUI& upgradeScreen) {
    _upgradeScreen = upgradeScreen;
    Show(shown, shown.IsLocked());
    if (shown.IsLocked()) {
        // Show has just written the level, so it is blanked afterwards.
        soldierLvlLabel->SetText("");
    }
    SetupCardIndicator();
}

void SoldierCard::SetupCardIndicator() {
    cardIndicator->SetupIndicator(*soldier);
}

void SoldierCard::OpenUpgradeScreen() {
    _upgradeScreen->OpenScreen(*soldier, false, false, false);
}

void SoldierCard::OnCreate() {
    button->onClick.Subscribe(this, &SoldierCard::OpenUpgradeScreen);
}

} // namespace bw
