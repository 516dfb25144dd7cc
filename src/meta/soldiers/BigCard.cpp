/*
 * Fills a soldier's large card and runs its upgrade. Setup stores the soldier first, because
 * ShowStats reads it, and UpgradeSoldier leaves the redraw to the screen.
 */
#include "meta/soldiers/BigCard.h"

#include "core/soldiers/Soldier.h"
#include "core/soldiers/SoldierStat.h"
#include "core/util/UpperCase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/soldiers/SoldierUpgrade.h"
#include "meta/soldiers/SoldiersScreenUI.h"

#include <fmt/core.h>

namespace bw {

void BigCard::Setup(Soldier& shown, SoldiersScreenUI* screen, bool hideUpgradeButton) {
    soldier = &shown;
    soldiersScreenUi = screen;
    soldierAvatarImg->sprite = shown.soldierSprite;
    soldierNameLabel->SetText(UpperCase(ToString(shown.soldierType)));
    ShowRank();
    ShowStats();

    const CardProgress cards(shown);
    // Must follow ShowRank, which enables the button unconditionally.
    upgradeButton->interactable = cards.canUpgrade;
    upgradeButton->object.SetActive(!hideUpgradeButton && !cards.isAtMaxLevel);
    upgradeAvailableText->object.SetActive(cards.canUpgrade);
    upgradeUnAvailableText->object.SetActive(!cards.canUpgrade);
    upgradeUnAvailableText->SetText(fmt::format("NEED <color=#FF5700>{}</color> CARD", cards.required));
    upgradeCostLabel->SetText(fmt::format("x{}", cards.required));
}

void BigCard::UpgradeSoldier() {
    // Turned off first so that a second tap cannot upgrade again. The screen is used below, so a
    // card set up with a null screen has to hide its button.
    upgradeButton->interactable = false;
    soldier->UpgradeSoldier();
    soldiersScreenUi->UpdateBigCard(*this, true);
}

void BigCard::ShowStats() {
    const SoldierStat now = soldier->GetSoldierCurrentLevelStats();
    const SoldierStat next = soldier->ApplyInventoryStats(soldier->GetNextStat());
    statToTextMaps.damageCurrent->SetNumber(now.damage + now.power);
    // Damage is shown as one sum: 40 damage and 15 power read 55.
    statToTextMaps.damageNext->SetNumber(next.damage + next.power);
    // The g format drops trailing zeros, so 1.50 reads 1.5 and 2.0 reads 2.
    statToTextMaps.reloadSpeedCurrent->SetText(fmt::format("{:g}", now.reloadSpeed));
    statToTextMaps.reloadSpeedNext->SetText(fmt::format("{:g}", next.reloadSpeed));
    statToTextMaps.magazineCurrent->SetNumber(now.magazineSize);
    statToTextMaps.magazineNext->SetNumber(next.magazineSize);
}

} // namespace bw
