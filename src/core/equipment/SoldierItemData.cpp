/*
 * Tracks whether an item is unlocked, across its copies, and reads and writes that in the save. An
 * item that is not shared is its own only copy, so the same loops serve both cases.
 */
#include "core/equipment/SoldierItemData.h"

#include "core/data/GameBalance.h"
#include "core/save/SaveManager.h"

namespace bw {

void SoldierItemData::UnlockItem(bool isSaving) {
    for (SoldierItemData* copy : _copies) {
        copy->IsUnlocked = true;
    }
    if (isSaving) {
        SaveManager::Instance()->SaveItemUnlockStatus(_soldierType, ItemName, true);
    }
}

void SoldierItemData::UnlockDirect(SoldierType type) {
    // Passing false avoids a second save entry under this copy's own owner.
    UnlockItem(false);
    SaveManager::Instance()->SaveItemUnlockStatus(type, ItemName, true);
}

void SoldierItemData::SetInitialProperties(SoldierType owner) {
    IsAvailable = false;
    IsUnlocked = false;
    _soldierType = owner;
}

void SoldierItemData::LoadUnlockStatus() {
    const SaveManager& save = *SaveManager::Instance();
    const auto isSaved = [&](const SoldierItemData* copy) {
        return save.LoadItemUnlockStatus(copy->_soldierType, ItemName);
    };
    // One saved key among the copies is enough. Their owners must be set first, as each key uses
    // the copy's soldier type.
    IsUnlocked = IsStartingItem || std::ranges::any_of(_copies, isSaved);
}

void SoldierItemData::ShareUnlock(const std::vector<SoldierItemData*>& copies) {
    for (SoldierItemData* copy : copies) {
        copy->_copies = copies;
    }
}

int SoldierWeaponData::GetInGameAdditionalStat() const {
    return AdditionalStat * GameBalanceConstants::PlayerDamageMultiplier;
}

} // namespace bw
