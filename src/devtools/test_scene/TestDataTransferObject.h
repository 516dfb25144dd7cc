#pragma once

#include "core/soldiers/SoldierLookup.h"
#include "engine/scene/Singleton.h"

namespace bw {

/// A soldier registry for test scenes, over a list that the scene gives it. A lookup that finds nothing throws
/// GameError.
class TestDataTransferObject final : public Singleton<TestDataTransferObject> {
public:
    std::vector<Soldier*> soldiers;

    /// In the list's order.
    std::vector<int> GetSoldiersUnlockLevel() const { return SoldierLookup::UnlockLevels(soldiers); }
    Soldier& GetSoldierByType(SoldierType soldierType) const { return SoldierLookup::ByType(soldiers, soldierType); }
    /// The first level's soldier is the one that unlocks at 0.
    Soldier& GetSoldierByUnlockAt(int unlockAt) const {
        return SoldierLookup::ByUnlockAt(soldiers, unlockAt == 1 ? 0 : unlockAt);
    }
};

/// Marks a scene as a test scene; it has no options yet.
class TestOptions final : public Singleton<TestOptions> {};

} // namespace bw
