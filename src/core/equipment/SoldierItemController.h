#pragma once

#include "core/equipment/SoldierItem.h"
#include "core/equipment/SoldierItemType.h"
#include "core/soldiers/SoldierType.h"

namespace bw {

class SoldierInventory;

/// On the root of a soldier's model: holds the weapon in the right hand, and shows gear by switching on the child of
/// that name under the slot's root. It can show an item as a preview without changing what is worn.
class SoldierItemController : public Component {
public:
    SoldierType _soldierType = SoldierType::Sniper;
    Ref<Transform> _rightHand;
    Ref<Transform> _legsRoot;
    Ref<Transform> _bodiesRoot;
    Ref<Transform> _headsRoot;

    SoldierInventory* Inventory = nullptr;
    /// The weapon on show, worn or previewed.
    Ref<Transform> SoldierWeapon;

    void Init(SoldierInventory& inventory) { Inventory = &inventory; }

    void EquipItem(SoldierItemType slot, SoldierItem& item, bool isPreview);
    /// Shows `item` in place of what is worn, and destroys it when the preview ends.
    void SetPreviewItem(SoldierItemType slot, SoldierItem& item);
    void ResetPreviewItems();

    void HideWeapon() { _rightHand->object.SetActive(false); }
    void ShowWeapon() { _rightHand->object.SetActive(true); }

    /// Null for the weapon.
    Transform* GetRootByType(SoldierItemType slot) const;

private:
    struct ItemPreviewPair {
        Ref<SoldierItem> EquippedItem;
        Ref<Transform> PreviewItem;
    };

    static void ActivateGear(const SoldierItem& item, const Transform& root);
    static void DiscardPreview(ItemPreviewPair& pair);
    ItemPreviewPair& PairOf(SoldierItemType slot) { return _previewInventory.at(static_cast<std::size_t>(slot)); }

    std::array<ItemPreviewPair, SlotCount> _previewInventory;
};

} // namespace bw
