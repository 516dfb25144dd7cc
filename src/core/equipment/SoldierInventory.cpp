/*
 * Records what one soldier wears in each slot, as item data and scene object, and derives the save
 * list, the weapon and its bullet from the slots. WearItem fills a slot and then raises the change
 * event; saving is a separate call.
 */
#include "core/equipment/SoldierInventory.h"

#include "core/equipment/SoldierItemData.h"
#include "core/save/SaveManager.h"

namespace bw {

void ItemSlot::SetEquippedItem(SoldierItem& item) {
    // Wearing the same object again must not destroy it.
    if (_equippedItem && _equippedItem != &item) {
        Destroy(_equippedItem->object);
    }
    _equippedItem = item;
}

void SoldierInventory::WearItem(SoldierItemData& data, SoldierItem& item) {
    ItemSlot& slot = GetSlotByType(data.SoldierItemType);
    slot.SetEquippedItem(item);
    slot.ItemData = &data;
    OnEquippedItemChanged();
}

ItemSlot& SoldierInventory::GetSlotByType(SoldierItemType type) {
    return *std::array{&Weapon, &Head, &Body, &Legs}.at(static_cast<std::size_t>(type));
}

std::array<SoldierItemData*, SlotCount> SoldierInventory::GetAllEquippedItems() const {
    return {Weapon.ItemData, Head.ItemData, Body.ItemData, Legs.ItemData};
}

std::vector<std::string> SoldierInventory::GetAllEquippedItemNames() const {
    std::vector<std::string> names;
    for (const SoldierItemData* item : GetAllEquippedItems()) {
        // An empty slot keeps its place: a weapon and legs alone give four names, the middle two
        // empty.
        names.push_back(item ? item->ItemName : std::string());
    }
    return names;
}

SoldierWeapon* SoldierInventory::GetEquippedWeapon() const {
    return dynamic_cast<SoldierWeapon*>(Weapon.EquippedItem());
}

Template<SoldierBullet> SoldierInventory::GetEquippedWeaponBullet() const {
    const SoldierWeapon* weapon = GetEquippedWeapon();
    return weapon ? weapon->SoldierBullet : nullptr;
}

void SoldierInventory::SaveInventory() const {
    SaveManager::Instance()->SaveEquippedSoldierItem(_soldierType, GetAllEquippedItemNames());
}

void SoldierInventory::Reset() {
    // Only the references go; unlike SetEquippedItem, this destroys no object.
    Weapon = Head = Body = Legs = {};
    OnEquippedItemChanged.Clear();
}

} // namespace bw
