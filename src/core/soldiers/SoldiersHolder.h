#pragma once

#include "core/soldiers/Soldier.h"
#include "engine/scene/World.h"

namespace bw {

class DataNode;

/// Owns the nine soldiers and their items, read from soldiers.toml and gear.toml; broken data throws DataError.
/// Rules ask DataTransferObject for soldiers, while builders may come here: `Use<SoldiersHolder>().Get(type)`.
class SoldiersHolder final : public Service {
public:
    /// The sets of three pieces that the offer after a mission walks through.
    static constexpr int SharedGearSetCount = 11;

    SoldiersHolder();
    SoldiersHolder(const DataNode& roster, const DataNode& gear);

    /// In roster order, until the lobby sorts them by unlock level.
    std::vector<Soldier*> Soldiers;

    Soldier& Get(SoldierType type) const { return *_byType.at(type); }
    /// The gear that all soldiers share, as head, body and legs of each set in turn. Unlocking one of these pieces
    /// unlocks it for every soldier.
    const std::vector<SoldierItemData*>& SharedGear() const { return _sharedGear; }
    const std::vector<std::string>& MapAddresses(SoldierType type) const { return _mapAddresses.at(type); }

private:
    void ReadSoldier(const DataNode& entry, const DataNode& roster);
    void ReadGearSet(const DataNode& set, bool isStarting);

    std::map<SoldierType, std::unique_ptr<Soldier>> _byType;
    std::map<SoldierType, std::vector<std::string>> _mapAddresses;
    std::vector<SoldierItemData*> _sharedGear;
};

} // namespace bw
