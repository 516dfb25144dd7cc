/*
 * Runs the overlay for one soldier. OpenScreen stores the soldier, slides the panel in, borrows
 * the model and fills in the texts, and the other methods work on that stored soldier. Opening an
 * inventory moves the model aside and slides a second panel up; closing it either returns to the
 * stats or closes the whole screen. An upgrade pays first, then raises the level and refreshes the
 * texts in place. A change of money only redraws the upgrade button.
 */
#include "meta/soldiers/SoldierUpgradeScreenUI.h"

#include "core/equipment/SoldierInventoryManager.h"
#include "core/resources/ResourceManager.h"
#include "core/soldiers/Soldier.h"
#include "core/soldiers/SoldierStat.h"
#include "core/util/UpperCase.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/soldiers/LevelUpEffect.h"
#include "meta/soldiers/ModelSpot.h"
#include "meta/soldiers/SoldierInventoryUI.h"
#include "meta/soldiers/SoldierUpgrade.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr float OpenSeconds = 0.3F;
constexpr float CloseSeconds = 0.2F;
constexpr float BackdropAlpha = 0.9F;
constexpr float LeastHiddenDepth = 1885;
constexpr Vec2 InventoryHiddenPosition{0, -1085};
constexpr float ModelAsideX = -120;
constexpr Color ShortColor = Color::Hex(0xFF7978);
constexpr Color EnoughColor = Color::Hex(0x77FF77);

} // namespace

void SoldierUpgradeScreenUI::OpenScreen(Soldier& soldier, bool refreshPage, bool openWeaponInventory,
                                        bool openGearInventory) {
    bottomMenu->Hide();
    currentSoldier = &soldier;
    // The soldier must be stored before this, because the listeners added in OnEnable read it.
    object.SetActive(true);
    // A refresh leaves the panel and the model as they are, so an upgrade doesn't replay the
    // entrance.
    if (!refreshPage) {
        SlideIn();
        currentSoldierTransform = ShowSoldierModel(soldier, *modelSpot, currentSoldierTransform);
    }
    ShowStats();
    SetUpgradeButton();

    // Set on each call, so a plain opening or a refresh also clears what an earlier one left
    // behind.
    inventoryExitAll = openWeaponInventory || openGearInventory;
    if (openWeaponInventory) {
        OpenWeaponInventory();
    }
    if (openGearInventory) {
        OpenGearInventory();
    }
}

void SoldierUpgradeScreenUI::SetUpgradeButton() {
    const CardProgress cards(*currentSoldier);
    // Money counts as short only when the cards would allow the upgrade. The button stays
    // clickable then, since the click leads to the offer of more money.
    const bool isShortOfMoney = cards.canUpgrade && !CanAffordUpgrade();
    upgradeButton->interactable = cards.canUpgrade;
    moneySprite->SetActive(cards.canUpgrade);
    upgradeAmountLabel->object.SetActive(cards.canUpgrade);
    upgradeAmountLabel->SetNumber(SoldierUpgradePrice);
    upgradeAmountLabel->color = isShortOfMoney ? ShortColor : Color();
    adIcon->SetActive(isShortOfMoney);
    fadeEffect->SetActive(isShortOfMoney);

    needCardLabel->object.SetActive(!cards.canUpgrade);
    // The highest level is tested first, then the lock, so the card count is shown only to
    // soldiers who lack nothing else. With 7 of 10 cards it reads "NEED 3 MORE CARD".
    if (cards.isAtMaxLevel) {
        needCardLabel->SetText("MAX LEVEL");
    } else if (currentSoldier->IsLocked()) {
        needCardLabel->SetText(fmt::format("MISSION {}", currentSoldier->unlockAt));
    } else {
        needCardLabel->SetText(fmt::format("NEED {0} MORE CARD", cards.required - cards.owned));
    }
}

void SoldierUpgradeScreenUI::OpenGearInventory() {
    // The weapon is hidden only for gear, but CloseInventory shows it again after either list.
    SoldierInventoryManager::Instance()->HideSoldierWeapon(currentSoldier->soldierType);
    OpenInventory(false);
}

void SoldierUpgradeScreenUI::CloseInventory() {
    SoldierInventoryManager::Instance()->ShowSoldierWeapon(currentSoldier->soldierType);
    KillTweens(*soldierPosition);
    TweenAnchoredX(*soldierPosition, 0, OpenSeconds);
    // Reading the flag also clears it. On this path the inventory is put away at once, without its
    // own slide, because the whole screen is leaving.
    if (std::exchange(inventoryExitAll, false)) {
        PutInventoryAway();
        CloseScreen();
        return;
    }
    ShowStats();
    RectTransform& panel = *soldierInventoryUi->selfRectTransform;
    KillTweens(panel);
    // The panel is switched off only when it has slid out; until then it must stay active to be
    // seen moving.
    TweenAnchoredPosition(panel, InventoryHiddenPosition, CloseSeconds).OnComplete(this, [this] {
        PutInventoryAway();
    });
}

void SoldierUpgradeScreenUI::CloseScreen() {
    bottomMenu->Reveal();
    // The stand may have the model back, so the buttons must not answer on their way out.
    SetEnabled(false);
    KillTweens(*bgShadowImage);
    KillTweens(*selfRectTransform);
    TweenFade(*bgShadowImage, 0, CloseSeconds);
    TweenAnchoredPosition(*selfRectTransform, HiddenPosition(), CloseSeconds).OnComplete(this, [this] {
        object.SetActive(false);
    });
}

void SoldierUpgradeScreenUI::TaskOnUpgradeButtonClick() {
    if (PayForUpgrade(*currentSoldier)) {
        TaskOnRVGranted();
    }
}

void SoldierUpgradeScreenUI::TaskOnRVGranted() {
    currentSoldier->UpgradeSoldier();
    levelUpEffect->Play();
    // Opening again as a refresh updates the level, the stats and the button, which depend on the
    // new level and the cards left.
    OpenScreen(*currentSoldier, true, false, false);
}

void SoldierUpgradeScreenUI::OnEnable() {
    Listen(weaponInventoryButton->onClick, &SoldierUpgradeScreenUI::OpenWeaponInventory);
    Listen(gearInventoryButton->onClick, &SoldierUpgradeScreenUI::OpenGearInventory);
    Listen(inventoryExitButton->onClick, &SoldierUpgradeScreenUI::CloseInventory);
    Listen(exitButton->onClick, &SoldierUpgradeScreenUI::CloseScreen);
    Listen(upgradeButton->onClick, &SoldierUpgradeScreenUI::TaskOnUpgradeButtonClick);
    Listen(ResourceManager::Instance()->OnMoneyValueChanged, &SoldierUpgradeScreenUI::SetUpgradeButton);
}

void SoldierUpgradeScreenUI::SlideIn() {
    SetEnabled(true);
    KillTweens(*bgShadowImage);
    KillTweens(*selfRectTransform);
    TweenFade(*bgShadowImage, BackdropAlpha, OpenSeconds);
    // Every entrance starts from below, even when the screen was still on its way out. The old
    // tweens are killed first, so they can't pull against the new ones.
    selfRectTransform->SetAnchoredPosition(HiddenPosition());
    TweenAnchoredPosition(*selfRectTransform, {0, 0}, OpenSeconds);
}

void SoldierUpgradeScreenUI::ShowStats() {
    const SoldierStat stats = currentSoldier->GetSoldierCurrentLevelStats();
    const CardProgress cards(*currentSoldier);
    soldierLvlLabel->SetNumber(currentSoldier->soldierLevel);
    soldierNameLabel->SetText(UpperCase(currentSoldier->name));
    soldierAttackLabel->SetNumber(stats.damage + stats.power);
    soldierHealthLabel->SetText(cards.Caption());
    // With 3 of 10 cards the share is 0.3 and the text takes the short color; with enough cards,
    // or at the highest level, it takes the other.
    soldierHealthLabel->color = cards.Share() < 1 ? ShortColor : EnoughColor;
}

void SoldierUpgradeScreenUI::OpenInventory(bool isWeaponInventory) {
    KillTweens(*soldierPosition);
    TweenAnchoredX(*soldierPosition, ModelAsideX, OpenSeconds);
    statsContainer->SetActive(false);
    itemStatNameLabel->SetText("POWER:");
    // The last argument turns the details to what the soldier wears, so a selection from an
    // earlier visit isn't kept.
    soldierInventoryUi->OpenWeaponInventory(*currentSoldier, isWeaponInventory, true);

    RectTransform& panel = *soldierInventoryUi->selfRectTransform;
    KillTweens(panel);
    panel.SetAnchoredPosition(InventoryHiddenPosition);
    TweenAnchoredPosition(panel, {0, 0}, OpenSeconds);
}

void SoldierUpgradeScreenUI::PutInventoryAway() {
    soldierInventoryUi->object.SetActive(false);
    soldierInventoryUi->HideElements();
    statsContainer->SetActive(true);
    // Asking for the model ends its previews.
    SoldierInventoryManager::Instance()->GetCharacter(currentSoldier->soldierType);
}

Vec2 SoldierUpgradeScreenUI::HiddenPosition() const {
    // The panel's own height wins when it is larger: a height of 1600 hides it at -1885, one of
    // 2200 at -2200.
    return {0, -std::max(LeastHiddenDepth, selfRectTransform->Size().y)};
}

} // namespace bw
