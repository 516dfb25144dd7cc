#pragma once

#include "core/soldiers/Soldier.h"
#include "engine/Errors.h"

/// Searches of a list of soldiers, for the registries. One that finds nothing throws GameError.
namespace bw::SoldierLookup {

inline Soldier& ByType(const std::vector<Soldier*>& soldiers, SoldierType type) {
    const auto found = std::ranges::find(soldiers, type, &Soldier::soldierType);
    if (found == soldiers.end()) {
        throw GameError("No soldier found by given type");
    }
    return **found;
}

inline Soldier& ByUnlockAt(const std::vector<Soldier*>& soldiers, int level) {
    const auto found = std::ranges::find(soldiers, level, &Soldier::unlockAt);
    if (found == soldiers.end()) {
        throw GameError("No soldier found by given unlockAt");
    }
    return **found;
}

/// In the list's order.
inline std::vector<int> UnlockLevels(const std::vector<Soldier*>& soldiers) {
    std::vector<int> levels;
    std::ranges::transform(soldiers, std::back_inserter(levels), &Soldier::unlockAt);
    return levels;
}

} // namespace bw::SoldierLookup
