#pragma once

#include "core/soldiers/SoldierType.h"
#include "engine/scene/Component.h"

namespace bw {

class Button;
class InventoryItem;
class LevelUpEffect;
class RectTransform;
class SoldierItemData;
class Text;

/// A soldier's weapons or gear: tried on with a tap, unlocked for money or a video, and worn. It needs as many tiles as
/// the longest list has items.
class SoldierInventoryUI final : public Component {
public:
    /// Four tiles share a row, and each adds this much to the list's height.
    static constexpr float HeightPerItem = 71;

    Ref<RectTransform> selfRectTransform;
    Ref<RectTransform> scrollContent;
    Ref<Button> equipButton;
    /// Shown, with the price, while the selected item has yet to be unlocked.
    Ref<SceneObject> equipButtonAdsImage;
    Ref<Text> itemPriceLabel;
    Ref<Text> equipButtonLabel;
    std::vector<Ref<InventoryItem>> inventoryItems;
    /// The choice between a video and money, and the veil that it stands on.
    Ref<RectTransform> purchaseTypeContainer;
    Ref<SceneObject> purchaseVeil;
    /// Despite their names, these deal in money.
    Ref<Text> requiredGemLabel;
    Ref<Button> gemButton;
    Ref<Button> adButton;
    Ref<LevelUpEffect> levelUpEffect;
    /// Carries whether it is the list of weapons.
    Event<bool> OnListOpened;

    /// Serves both lists. With `refreshCurrent` the details turn to what is worn.
    void OpenWeaponInventory(Soldier& soldier, bool isWeaponList, bool refreshCurrent);
    void SetEquipButton();
    void OnInventoryItemClick(InventoryItem& item);
    void TaskOnEquipButtonClick();
    void TaskOnAdButtonClick();
    void TaskOnGemButtonClick();
    void TaskOnRVGranted() { EquipItem(); }
    /// Unlocks the selected item and wears it.
    void EquipItem();
    void HidePurchaseTypeContainer();
    void HideElements();

private:
    void WearSelected();
    void ShowPurchaseTypeContainer();

    Soldier* currentSoldier = nullptr;
    SoldierItemData* selectedSoldierItemData = nullptr;
    bool isWeaponInventory = false;
    /// The selected item's price in money.
    int upgradeDiamondCost = 300;
};

} // namespace bw
