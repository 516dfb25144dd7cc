/*
 * Runs a soldier's weapon or gear list: it fills the tiles, previews the one tapped, and equips or
 * sells it. OpenWeaponInventory sets the soldier and the list, and the button handlers then act on
 * the selected item. An unlocked item is worn at once, while an available one goes through a popup
 * that asks for money or a video.
 */
#include "meta/soldiers/SoldierInventoryUI.h"

#include "core/ads/AdManager.h"
#include "core/ads/AdPlacement.h"
#include "core/equipment/SoldierInventoryManager.h"
#include "core/equipment/SoldierItemData.h"
#include "core/resources/ResourceManager.h"
#include "core/soldiers/Soldier.h"
#include "core/tweens/Entrances.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/soldiers/InventoryItem.h"
#include "meta/soldiers/LevelUpEffect.h"

namespace bw {
namespace {

constexpr float PopupSeconds = 0.15F;

} // namespace

void SoldierInventoryUI::OpenWeaponInventory(Soldier& soldier, bool isWeaponList, bool refreshCurrent) {
    object.SetActive(true);
    currentSoldier = &soldier;
    isWeaponInventory = isWeaponList;
    const std::vector<SoldierItemData*>& items = isWeaponList ? soldier.weaponList : soldier.gearList;
    for (std::size_t index = 0; SoldierItemData * item : items) {
        const bool isEquipped = soldier.IsItemEquipped(*item);
        if (isEquipped) {
            // The button starts out on the item that the soldier wears.
            selectedSoldierItemData = item;
            SetEquipButton();
        }
        // Throws if the list has more items than there are tiles. Tiles past the end of the list
        // are not touched here; HideElements can clear them.
        inventoryItems.at(index++)->SetupItem(*item, isEquipped, refreshCurrent);
    }
    scrollContent->SetHeight(static_cast<float>(items.size()) * HeightPerItem);
    if (refreshCurrent) {
        scrollContent->SetAnchoredY(0);
        OnListOpened(isWeaponList);
    }
}

void SoldierInventoryUI::SetEquipButton() {
    const SoldierItemData& item = *selectedSoldierItemData;
    // There are three cases. An unlocked item can be equipped, an available one can be bought, and
    // any other names the level it needs and turns the button off. Only the second shows the ad
    // image and the price.
    const bool isWithinReach = item.IsUnlocked || item.IsAvailable;
    equipButton->interactable = isWithinReach;
    equipButtonLabel->SetText(isWithinReach ? "EQUIP"
                                            : fmt::format("Upgrade Soldier To Level {0}", item.AvailableLevel));
    equipButtonAdsImage->SetActive(isWithinReach && !item.IsUnlocked);
    itemPriceLabel->object.SetActive(equipButtonAdsImage->ActiveSelf());
    // The popup and the payment use this copy, so it has to follow each change of selection.
    upgradeDiamondCost = item.ItemCost;
    itemPriceLabel->SetNumber(upgradeDiamondCost);
}

void SoldierInventoryUI::OnInventoryItemClick(InventoryItem& item) {
    // All tiles are cleared first, because clearing them after SelectItem would wipe the new
    // highlight too.
    for (InventoryItem* other : inventoryItems) {
        other->UnSelectItem();
    }
    item.SelectItem();
    selectedSoldierItemData = item.soldierItemData;
    SetEquipButton();
    SoldierInventoryManager::Instance()->CreateAndPreviewItem(*currentSoldier, *selectedSoldierItemData);
}

void SoldierInventoryUI::TaskOnEquipButtonClick() {
    if (selectedSoldierItemData->IsUnlocked) {
        WearSelected();
    } else if (selectedSoldierItemData->IsAvailable) {
        ShowPurchaseTypeContainer();
    }
}

void SoldierInventoryUI::TaskOnAdButtonClick() {
    OfferVideo(this, &SoldierInventoryUI::TaskOnRVGranted, AdPlacement::SoldierUnlockWeapon);
}

void SoldierInventoryUI::TaskOnGemButtonClick() {
    Log::Info("Gem button clicked...");
    if (ResourceManager::Instance()->TrySpendMoney(upgradeDiamondCost, true)) {
        EquipItem();
    }
}

void SoldierInventoryUI::EquipItem() {
    levelUpEffect->Play();
    // The unlock comes before WearSelected, which redraws the tiles and the button from the item's
    // state.
    selectedSoldierItemData->UnlockItem(true);
    WearSelected();
    HidePurchaseTypeContainer();
}

void SoldierInventoryUI::HidePurchaseTypeContainer() {
    // A second tap while the popup shrinks must not pay again.
    gemButton->interactable = adButton->interactable = false;
    KillTweens(*purchaseTypeContainer);
    TweenScale(purchaseTypeContainer->transform, 0.0F, PopupSeconds).SetEase(Ease::OutBack).OnComplete(this, [this] {
        purchaseVeil->SetActive(false);
    });
}

void SoldierInventoryUI::HideElements() {
    for (InventoryItem* item : inventoryItems) {
        item->object.SetActive(false);
    }
}

void SoldierInventoryUI::WearSelected() {
    SoldierInventoryManager::Instance()->CreateAndEquipItem(*currentSoldier, *selectedSoldierItemData, true);
    // Redraws the list to move the equipped mark. False keeps the scroll position and the detail
    // texts as they are.
    OpenWeaponInventory(*currentSoldier, isWeaponInventory, false);
}

void SoldierInventoryUI::ShowPurchaseTypeContainer() {
    OpenPopup(*purchaseVeil, purchaseTypeContainer->transform, PopupSeconds);
    requiredGemLabel->SetNumber(upgradeDiamondCost);
    // Hiding the popup turned both buttons off, so they are set again here. At a cost of 200 the
    // money button needs a balance of at least 200, while the video is offered regardless.
    gemButton->interactable = ResourceManager::Instance()->TotalMoney() >= upgradeDiamondCost;
    adButton->interactable = true;
}

} // namespace bw
