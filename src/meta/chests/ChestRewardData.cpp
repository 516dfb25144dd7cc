/*
 * Pays out one reward by sending it to the manager that keeps that kind of resource, or by
 * unlocking the items themselves.
 */
#include "meta/chests/ChestRewardData.h"

#include "core/resources/ResourceManager.h"
#include "core/save/SaveManager.h"
#include "core/soldiers/Soldier.h"

namespace bw {

void ChestRewardData::Grant() const {
    switch (ItemType) {
    case ChestItemType::Gem:
        return ResourceManager::Instance()->IncreaseDiamond(Amount);
    case ChestItemType::Money:
        return ResourceManager::Instance()->IncreaseMoney(Amount);
    case ChestItemType::Button:
        return SaveManager::Instance()->IncreaseButton(Amount);
    case ChestItemType::Star:
        return SaveManager::Instance()->IncreaseStarResource(Amount);
    // Soldier must be set by now, as must SoldierItemData for the single items below; a plain
    // chest row has neither.
    case ChestItemType::SoldierCard:
        return SaveManager::Instance()->IncreaseSoldierCardAmount(Soldier->soldierType, Amount);
    case ChestItemType::SoldierWeapon:
    case ChestItemType::SoldierGear:
        return SoldierItemData->UnlockItem(true);
    case ChestItemType::SoldierGearBundle:
        // The member SoldierItemData hides the class of that name, hence the prefix. Items already
        // unlocked are not skipped.
        for (bw::SoldierItemData* item : BundleItems) {
            item->UnlockItem(true);
        }
    }
}

} // namespace bw
