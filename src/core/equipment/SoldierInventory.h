#pragma once

#include "core/equipment/SoldierItem.h"
#include "core/equipment/SoldierItemType.h"
#include "core/soldiers/SoldierType.h"

#include <string>
#include <vector>

namespace bw {

class SoldierItemData;

/// What is worn in one slot: the item, and its object for as long as the scene lasts.
class ItemSlot {
public:
    SoldierItemData* ItemData = nullptr;

    SoldierItem* EquippedItem() const { return _equippedItem; }
    /// Destroys the object that was there.
    void SetEquippedItem(SoldierItem& item);

private:
    Ref<SoldierItem> _equippedItem;
};

/// What one soldier wears. The Soldier owns it; every roster load empties it.
class SoldierInventory {
public:
    explicit SoldierInventory(SoldierType type) : _soldierType(type) {}

    ItemSlot Weapon;
    ItemSlot Head;
    ItemSlot Body;
    ItemSlot Legs;
    Event<> OnEquippedItemChanged;

    void WearItem(SoldierItemData& data, SoldierItem& item);
    ItemSlot& GetSlotByType(SoldierItemType type);
    /// In slot order, with null or an empty name for an empty slot.
    std::array<SoldierItemData*, SlotCount> GetAllEquippedItems() const;
    std::vector<std::string> GetAllEquippedItemNames() const;
    /// Null, and an empty template, while no weapon is worn.
    SoldierWeapon* GetEquippedWeapon() const;
    Template<SoldierBullet> GetEquippedWeaponBullet() const;

    void SaveInventory() const;
    /// Forgets what is worn and who listens.
    void Reset();

private:
    SoldierType _soldierType;
};

} // namespace bw
