/*
 * Hides the money icon and changes the caption when the price cannot be paid, and refreshes the
 * stand after an upgrade.
 */
#include "meta/lobby/CardIndicatorUI.h"

#include "core/soldiers/Soldier.h"
#include "engine/ui/Text.h"
#include "meta/lobby/SoldierStandUI.h"

namespace bw {

void CardIndicatorUI::ShowPrice(bool isAffordable) {
    moneyImg->SetActive(isAffordable);
    // An affordable price leaves the label's text alone.
    if (!isAffordable) {
        upgradeCostLabel->SetText("FREE");
    }
}

void CardIndicatorUI::ShowUpgraded() {
    soldierStandUi->UpdateStandBySoldier(*currentSoldier, true, true);
}

} // namespace bw
