/*
 * Keeps a grid card in step with its soldier. Setup fills it in, RefreshUpgrade redraws the card
 * progress and also runs when cards are spent, and taps are passed on to the soldiers screen.
 */
#include "meta/soldiers/MiniCard.h"

#include "core/flow/SaveSystemEvents.h"
#include "core/soldiers/Soldier.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/soldiers/SoldierUpgrade.h"
#include "meta/soldiers/SoldiersScreenUI.h"

#include <fmt/core.h>

namespace bw {

void MiniCard::Setup(Soldier& shown, SoldiersScreenUI& screen) {
    soldier = &shown;
    soldiersScreenUi = screen;
    soldierAvatarImg->sprite = shown.soldierSprite;
    soldierNameLabel->SetText(ToString(shown.soldierType));
    if (shown.IsLocked()) {
        // The level at which the soldier unlocks and is first played, as the picker and the collection say it.
        cardCountLabel->SetText(fmt::format("Mission {}", shown.unlockAt));
        return;
    }
    // Setup can run again on the same card, and without this each tap would then call ShowCard
    // more than once.
    bigCardOpenButton->onClick.Unsubscribe(this);
    bigCardOpenButton->onClick.Subscribe(this, &MiniCard::ShowCard);
    ShowRank();
    RefreshUpgrade();
}

void MiniCard::RefreshUpgrade() {
    // Cards can be spent before Setup has run, and a locked card must keep its mission text.
    if (!soldier || soldier->IsLocked()) {
        return;
    }
    const CardProgress cards(*soldier);
    isUpgradeAvailable = cards.canUpgrade;
    // With enough cards the upgrade button shows, and with too few the info label does. At the
    // maximum level the label stays hidden.
    infoLabelGameObj->SetActive(!cards.canUpgrade && !cards.isAtMaxLevel);
    upgradeButton->object.SetActive(cards.canUpgrade);
    cardCountLabel->SetText(cards.Caption());
    innerCardProgression->fillAmount = cards.Share();
    requiredCardLabel->SetText(fmt::format("X{}", cards.required));
}

void MiniCard::UpgradeSoldier() {
    upgradeButton->interactable = false;
    soldier->UpgradeSoldier();
    soldiersScreenUi->UpdateMiniCard(*this, true);
}

void MiniCard::ShowCard() {
    soldiersScreenUi->OpenBigCard(*soldier);
}

void MiniCard::OnEnable() {
    Listen(SaveSystemEvents::OnCardSpend, &MiniCard::RefreshUpgrade);
}

} // namespace bw
