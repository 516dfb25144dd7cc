#pragma once

#include "core/soldiers/Soldier.h"
#include "engine/scene/Singleton.h"

namespace bw {

/// The soldier registry, kept across scenes. A lookup that finds nothing throws GameError.
///
///     Soldier& tank = DataTransferObject::Instance()->GetSoldierByType(SoldierType::Tank);
class DataTransferObject : public Singleton<DataTransferObject> {
public:
    DataTransferObject();

    /// SoldiersHolder's own list, so an order given to it lasts.
    std::vector<Soldier*>& soldiers;

    /// Unlocks the soldiers that are due, then reads every level from the save file and empties the inventories.
    void LoadRoster();

    Soldier& GetSoldierByType(SoldierType type) const;
    Soldier& GetSoldierByUnlockAt(int level) const;
    /// Every soldier's `unlockAt`, ascending.
    std::vector<int> GetSoldiersUnlockLevel() const;
    std::vector<Soldier*> GetUnlockedSoldiers() const;

private:
    void OnCreate() override { object.KeepAcrossScenes(); }
    void OnStart() override { LoadRoster(); }
};

/// Loads the roster again when its scene starts, since the level index or the unlock levels may have changed.
class DTORefresher : public Component {
private:
    void OnStart() override { DataTransferObject::Instance()->LoadRoster(); }
};

} // namespace bw
