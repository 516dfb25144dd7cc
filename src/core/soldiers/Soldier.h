#pragma once

#include "core/equipment/SoldierInventory.h"
#include "core/equipment/SoldierItemData.h"
#include "core/soldiers/SoldierStat.h"
#include "core/soldiers/SoldierType.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bw {

class SoldierItemController;
class SoldierModeController;

namespace SoldierConfigs {

/// One of the nine soldiers: its design data, and its level and equipment as last loaded from the save file.
/// SoldiersHolder owns it for as long as the world lasts, so plain pointers to it and to its items stay good.
class Soldier {
public:
    /// The number of stat rows, and the level at which the lobby stops offering upgrades.
    static constexpr int MaxLevel = 50;
    /// The `unlockAt` of every soldier until the variant is known.
    static constexpr int NotScheduled = 9999;

    explicit Soldier(SoldierType type) : soldierType(type), SoldierInventory(type) {}

    const SoldierType soldierType;
    /// As players read it: "Anti-Air".
    std::string name;
    /// 0 while locked.
    int soldierLevel = 0;
    /// The level index from which the soldier is unlocked.
    int unlockAt = NotScheduled;
    /// Never empty, by rising threshold.
    std::vector<SoldierLevelPreset> soldierLevelPresets;
    /// Row n - 1 holds level n.
    std::vector<SoldierStat> soldierStats;

    /// Supplied by content/: the mission, the portrait and the model.
    Template<SoldierModeController> soldierModeController;
    SpritePtr soldierSprite;
    Template<SoldierItemController> soldierModel;

    /// The items by name, then split by kind in the order they were added.
    std::map<std::string, SoldierItemData*, std::less<>> SoldierItems;
    std::vector<SoldierItemData*> weaponList;
    std::vector<SoldierItemData*> gearList;
    /// Empty until a model of the soldier has been dressed in this scene.
    bw::SoldierInventory SoldierInventory;

    /// Beware: true while the soldier is still locked. `IsLocked` is the same under a truer name.
    bool IsUnlocked() const { return IsLocked(); }
    bool IsLocked() const { return soldierLevel == 0; }

    const SoldierLevelPreset& GetCurrentLevelPreset() const;
    /// 0 while locked.
    int GetSoldierStar() const;
    int GetRequiredCardAmount() const { return GetCurrentLevelPreset().requiredCard; }
    /// How far the level has come towards the next star, from 0 to 1.
    float GetStarProgression() const;

    /// Spends the required cards for one level, or does nothing when there are too few. Money is the caller's matter.
    void UpgradeSoldier();
    /// Saves level 1 for a locked soldier whose unlock level has been reached.
    void TryUnlockSoldier();
    /// Also empties the inventory.
    void LoadCurrentSoldierLevel();
    void SaveCurrentSoldierLevel() const;

    /// The rows of this level and the next, without equipment.
    SoldierStat GetCurrentStat() const { return StatAtLevel(soldierLevel); }
    SoldierStat GetNextStat() const;
    /// A row with the bonuses of what is worn.
    SoldierStat GetSoldierCurrentLevelStats() const { return GetSoldierCustomLevelStats(soldierLevel); }
    SoldierStat GetSoldierCustomLevelStats(int level) const { return ApplyInventoryStats(StatAtLevel(level)); }
    SoldierStat ApplyInventoryStats(SoldierStat stat) const;

    /// Throws GameError when the soldier has an item of that name already.
    SoldierItemData& AddItem(std::unique_ptr<SoldierItemData> item);
    bool IsItemEquipped(const SoldierItemData& item) const;
    /// Empties the inventory and ends the subscriptions to it.
    void SetInventoryInitials() { SoldierInventory.Reset(); }
    /// Works out which items are available and unlocked, from the level and the save file.
    void RefreshItemStatus();

    /// Tuning aids, which rewrite every stat row until the game is closed.
    void SetStats(int health, float reloadSpeed, int magazineSize, int damage);
    void SetInfiniteAmmo();
    void SetUnlockAt(int levelIndex) { unlockAt = levelIndex; }

private:
    std::size_t CurrentPresetIndex() const;
    SoldierStat StatAtLevel(int level) const;

    std::vector<std::unique_ptr<SoldierItemData>> _soldierItemsData;
};

} // namespace SoldierConfigs

} // namespace bw
