/*
 * Shows items on a soldier's model, and keeps for each slot the worn item beside an optional
 * preview. Gear appears by switching named children on and off, a weapon by hanging its own object
 * in the right hand. A preview only hides the worn object, so ResetPreviewItems can bring it back.
 * Destroying a worn object that is replaced is left to SoldierInventory.
 */
#include "core/equipment/SoldierItemController.h"

#include "core/util/ExtensionMethods.h"

namespace bw {

void SoldierItemController::EquipItem(SoldierItemType slot, SoldierItem& item, bool isPreview) {
    if (!isPreview) {
        DiscardPreview(PairOf(slot));
        PairOf(slot).EquippedItem = item;
    }
    if (const Transform* root = GetRootByType(slot)) {
        ActivateGear(item, *root);
        return;
    }
    item.transform.SetParent(_rightHand, false);
    ExtensionMethods::ResetTransformAll(item.transform);
    item.object.SetLayerRecursively(_rightHand->object.GetLayer());
    SoldierWeapon = item.transform;
}

void SoldierItemController::SetPreviewItem(SoldierItemType slot, SoldierItem& item) {
    ItemPreviewPair& pair = PairOf(slot);
    DiscardPreview(pair);
    pair.PreviewItem = item.transform;
    // Otherwise a previewed weapon would share the hand with the worn one.
    if (pair.EquippedItem) {
        pair.EquippedItem->object.SetActive(false);
    }
    // As a preview, this call neither discards what was just stored nor changes the worn item.
    EquipItem(slot, item, true);
}

void SoldierItemController::ResetPreviewItems() {
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        ItemPreviewPair& pair = _previewInventory[slot];
        DiscardPreview(pair);
        SoldierItem* worn = pair.EquippedItem;
        if (!worn) {
            continue;
        }
        worn->object.SetActive(true);
        if (const Transform* root = GetRootByType(static_cast<SoldierItemType>(slot))) {
            ActivateGear(*worn, *root);
        } else {
            // Until here this may still refer to the preview destroyed above.
            SoldierWeapon = worn->transform;
        }
    }
}

Transform* SoldierItemController::GetRootByType(SoldierItemType slot) const {
    switch (slot) {
    case SoldierItemType::Head:
        return _headsRoot;
    case SoldierItemType::Body:
        return _bodiesRoot;
    case SoldierItemType::Legs:
        return _legsRoot;
    default:
        return nullptr;
    }
}

void SoldierItemController::ActivateGear(const SoldierItem& item, const Transform& root) {
    for (const Transform* child : root.Children()) {
        if (!child->object.Get<SoldierItemDoNothing>()) {
            // A name that no child has switches off every unmarked child.
            child->object.SetActive(child->object.name == item.object.name);
        }
    }
}

void SoldierItemController::DiscardPreview(ItemPreviewPair& pair) {
    if (const Transform* preview = std::exchange(pair.PreviewItem, nullptr)) {
        Destroy(preview->object);
    }
}

} // namespace bw
