#include "core/soldiers/DataTransferObject.h"

#include "core/save/SaveManager.h"
#include "engine/Errors.h"

namespace bw {

DataTransferObject::DataTransferObject() : soldiers(SaveManager::GetSoldiers()) {}

void DataTransferObject::LoadRoster() {
    for (Soldier* soldier : soldiers) {
        soldier->TryUnlockSoldier();
        soldier->LoadCurrentSoldierLevel();
    }
}

Soldier& DataTransferObject::GetSoldierByType(SoldierType type) const {
    const auto found = std::ranges::find(soldiers, type, &Soldier::soldierType);
    if (found == soldiers.end()) {
        throw GameError("No soldier found by given type");
    }
    return **found;
}

Soldier& DataTransferObject::GetSoldierByUnlockAt(int level) const {
    const auto found = std::ranges::find(soldiers, level, &Soldier::unlockAt);
    if (found == soldiers.end()) {
        throw GameError("No soldier found by given unlockAt");
    }
    return **found;
}

std::vector<int> DataTransferObject::GetSoldiersUnlockLevel() const {
    std::vector<int> levels;
    std::ranges::transform(soldiers, std::back_inserter(levels), &Soldier::unlockAt);
    std::ranges::sort(levels);
    return levels;
}

std::vector<Soldier*> DataTransferObject::GetUnlockedSoldiers() const {
    std::vector<Soldier*> unlocked = soldiers;
    std::erase_if(unlocked, [](const Soldier* soldier) { return soldier->IsLocked(); });
    return unlocked;
}

} // namespace bw
