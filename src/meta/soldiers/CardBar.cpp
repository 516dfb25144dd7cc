/*
 * Switches a soldier's bar between card progress and a priced upgrade button. SetupIndicator
 * remembers the soldier and draws the state, Refresh draws it again when the money changes, and a
 * paid tap upgrades the soldier and leaves the redraw and effects to the subclass.
 */
#include "meta/soldiers/CardBar.h"

#include "core/resources/ResourceManager.h"
#include "core/soldiers/Soldier.h"
#include "core/sound/SoundManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "meta/soldiers/SoldierUpgrade.h"

namespace bw {

void CardBar::SetupIndicator(Soldier& soldier) {
    constexpr float FillSeconds = 0.85F;
    currentSoldier = &soldier;
    const CardProgress cards(soldier);
    fillContainer->SetActive(!cards.canUpgrade);
    upgradeAvailableContainer->SetActive(cards.canUpgrade);
    if (cards.canUpgrade) {
        adImg->SetActive(!CanAffordUpgrade());
        upgradeCostLabel->SetNumber(SoldierUpgradePrice);
        ShowPrice(CanAffordUpgrade());
        return;
    }
    cardCountLabel->SetText(cards.Caption());
    for (UiImage* filler : {fillerImage, fillerWhiteImage}) {
        // A fill still running from an earlier call would go on overwriting the new value.
        KillTweens(*filler);
        if (useFillAnimation) {
            TweenFill(*filler, cards.Share(), FillSeconds);
        } else {
            filler->fillAmount = cards.Share();
        }
    }
}

void CardBar::Refresh() {
    // The money can change before SetupIndicator has given the bar a soldier.
    if (currentSoldier) {
        SetupIndicator(*currentSoldier);
    }
}

void CardBar::TaskOnAdButtonClick() {
    if (PayForUpgrade(*currentSoldier)) {
        currentSoldier->UpgradeSoldier();
        SoundManager::Instance()->PlayStarSuccessSound();
        ShowUpgraded();
    }
}

void CardBar::OnEnable() {
    Listen(ResourceManager::Instance()->OnMoneyValueChanged, &CardBar::Refresh);
    Listen(button->onClick, &CardBar::TaskOnAdButtonClick);
}

} // namespace bw
