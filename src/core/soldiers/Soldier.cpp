/*
 * Turns a soldier's level into its star, card price and stats, and moves that level between memory
 * and the save file. The star step and the stat row are looked up from the level at each call, so
 * a new level counts at once, while the items' availability changes only when RefreshItemStatus
 * runs. Items have one owning list, and AddItem fills the name map and the kind lists beside it
 * with plain pointers.
 */
#include "core/soldiers/Soldier.h"

#include "core/save/SaveManager.h"
#include "core/sound/HapticManager.h"
#include "core/util/Saturating.h"
#include "engine/Errors.h"

#include <fmt/core.h>

namespace bw::SoldierConfigs {

const SoldierLevelPreset& Soldier::GetCurrentLevelPreset() const {
    return soldierLevelPresets.at(CurrentPresetIndex());
}

int Soldier::GetSoldierStar() const {
    return IsLocked() ? 0 : GetCurrentLevelPreset().star;
}

float Soldier::GetStarProgression() const {
    if (IsLocked()) {
        return 0;
    }
    const std::size_t index = CurrentPresetIndex();
    // The last step has no threshold above it to measure against, so the progress counts as full.
    if (index + 1 == soldierLevelPresets.size()) {
        return 1;
    }
    // With thresholds 5 and 10, level 7 gives (7 - 5) / (10 - 5) = 0.4.
    return InverseLerp(static_cast<float>(soldierLevelPresets[index].levelThreshold),
                       static_cast<float>(soldierLevelPresets[index + 1].levelThreshold),
                       static_cast<float>(soldierLevel));
}

void Soldier::UpgradeSoldier() {
    // The price is that of the level before the raise, and a failed payment leaves level, save and
    // items untouched.
    if (!SaveManager::Instance()->TrySpendSoldierCard(soldierType, GetRequiredCardAmount())) {
        return;
    }
    soldierLevel = SaturatingAdd(soldierLevel, 1);
    SaveCurrentSoldierLevel();
    // Must follow the raise, so that items whose AvailableLevel equals the new level become
    // available now.
    RefreshItemStatus();
    HapticManager::Instance()->FrequentVibrate();
}

void Soldier::TryUnlockSoldier() {
    const SaveManager& save = *SaveManager::Instance();
    // Asks the save file rather than the field, so progress already saved is not put back to level
    // 1 when the field has not been loaded yet.
    if (save.LevelIndex() >= unlockAt && save.GetSoldierLevel(soldierType) == 0) {
        soldierLevel = 1;
        SaveCurrentSoldierLevel();
    }
}

void Soldier::LoadCurrentSoldierLevel() {
    soldierLevel = SaveManager::Instance()->GetSoldierLevel(soldierType);
    SetInventoryInitials();
}

void Soldier::SaveCurrentSoldierLevel() const {
    SaveManager::Instance()->SaveSoldierLevel(soldierType, soldierLevel);
}

SoldierStat Soldier::GetNextStat() const {
    return StatAtLevel(SaturatingAdd(soldierLevel, 1));
}

SoldierStat Soldier::ApplyInventoryStats(SoldierStat stat) const {
    for (const SoldierItemData* item : SoldierInventory.GetAllEquippedItems()) {
        if (item) {
            item->ApplyStat(stat);
        }
    }
    return stat;
}

SoldierItemData& Soldier::AddItem(std::unique_ptr<SoldierItemData> item) {
    // On a duplicate name the throw comes before either kind list or the owning list has changed.
    if (!SoldierItems.emplace(item->ItemName, item.get()).second) {
        throw GameError(fmt::format("{} has two items named \"{}\"", ToString(soldierType), item->ItemName));
    }
    item->SetInitialProperties(soldierType);
    (item->SoldierItemType == SoldierItemType::Weapon ? weaponList : gearList).push_back(item.get());
    // The move comes last because the lines above still read through `item`. The plain pointers
    // survive it, and any later growth of the list, since only the unique_ptr moves.
    return *_soldierItemsData.emplace_back(std::move(item));
}

bool Soldier::IsItemEquipped(const SoldierItemData& item) const {
    return std::ranges::any_of(SoldierInventory.GetAllEquippedItems(),
                               [&](const SoldierItemData* worn) { return worn && worn->ItemName == item.ItemName; });
}

void Soldier::RefreshItemStatus() {
    for (const auto& item : _soldierItemsData) {
        item->SetInitialProperties(soldierType);
        if (soldierLevel >= item->AvailableLevel) {
            item->EnableAvailableStatus();
        }
        item->LoadUnlockStatus();
    }
}

void Soldier::SetStats(int health, float reloadSpeed, int magazineSize, int damage) {
    constexpr float LowestPower = 100;
    constexpr float HighestPower = 1000;
    for (std::size_t row = 0; row < soldierStats.size(); ++row) {
        // With 50 rows, row 25 has a share of 0.5 and so a power of 550. The share never reaches
        // 1, so the last row stays below HighestPower.
        const float share = static_cast<float>(row) / static_cast<float>(soldierStats.size());
        const int power = static_cast<int>(Lerp(LowestPower, HighestPower, share));
        soldierStats[row] = {health, reloadSpeed, magazineSize, damage, power};
    }
}

void Soldier::SetInfiniteAmmo() {
    constexpr int EndlessMagazine = 999;
    for (SoldierStat& stat : soldierStats) {
        stat.magazineSize = EndlessMagazine;
    }
}

std::size_t Soldier::CurrentPresetIndex() const {
    std::size_t index = 0;
    // With thresholds 1, 5 and 10, level 7 stops at index 1. Level 0 passes no later threshold and
    // stays at index 0, so a locked soldier has a preset too.
    while (index + 1 < soldierLevelPresets.size() && soldierLevelPresets[index + 1].levelThreshold <= soldierLevel) {
        ++index;
    }
    return index;
}

SoldierStat Soldier::StatAtLevel(int level) const {
    // With 50 rows, levels 0 and 1 both read row 0, and level 51 reads row 49. The next stat at
    // the top level therefore equals the current one.
    return soldierStats.at(std::clamp(level, 1, static_cast<int>(soldierStats.size())) - 1);
}

} // namespace bw::SoldierConfigs
