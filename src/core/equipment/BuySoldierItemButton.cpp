/*
 * Gives a UI button an item's sprite and has a click equip and save that item.
 */
#include "core/equipment/BuySoldierItemButton.h"

#include "core/equipment/SoldierInventoryManager.h"
#include "core/equipment/SoldierItemData.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace bw {

void BuySoldierItemButton::SetButtonProperties(Soldier& soldier, SoldierItemData& item,
                                               SoldierInventoryManager& manager) {
    object.Require<UiImage>().sprite = item.ButtonSprite;
    Event<>& onClick = object.Require<Button>().onClick;
    // Without this, a button set up twice would equip both items on one click.
    onClick.Unsubscribe(this);
    // The soldier and the item are held by reference, so both must outlive the subscription.
    onClick.Subscribe(this, [&soldier, &item, wardrobe = Ref<SoldierInventoryManager>(manager)] {
        wardrobe->CreateAndEquipItem(soldier, item, true);
    });
}

} // namespace bw
