/*
 * Answers questions about the soldiers by searching the list that SoldiersHolder owns.
 */
#include "core/soldiers/DataTransferObject.h"

#include "core/save/SaveManager.h"
#include "core/soldiers/SoldierLookup.h"

namespace bw {

// Binds a reference, so the holder's list must outlive this object, which is kept across scenes.
DataTransferObject::DataTransferObject() : soldiers(SaveManager::GetSoldiers()) {}

void DataTransferObject::LoadRoster() {
    for (Soldier* soldier : soldiers) {
        soldier->TryUnlockSoldier();
        soldier->LoadCurrentSoldierLevel();
    }
}

Soldier& DataTransferObject::GetSoldierByType(SoldierType type) const {
    return SoldierLookup::ByType(soldiers, type);
}

Soldier& DataTransferObject::GetSoldierByUnlockAt(int level) const {
    return SoldierLookup::ByUnlockAt(soldiers, level);
}

std::vector<int> DataTransferObject::GetSoldiersUnlockLevel() const {
    std::vector<int> levels = SoldierLookup::UnlockLevels(soldiers);
    std::ranges::sort(levels);
    return levels;
}

std::vector<Soldier*> DataTransferObject::GetUnlockedSoldiers() const {
    // A copy, because erasing from the shared list would remove the locked soldiers for everyone.
    std::vector<Soldier*> unlocked = soldiers;
    std::erase_if(unlocked, [](const Soldier* soldier) { return soldier->IsLocked(); });
    return unlocked;
}

} // namespace bw
