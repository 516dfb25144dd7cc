/*
 * Turns the rows of a chest into the rewards of one opening. Each row is copied, then kept or
 * dropped: a currency passes as it is, a soldier row goes through AssignToSoldier for its random
 * soldier and item, and a bundle needs a locked item. Rows are drawn independently, so two of them
 * can land on the same soldier.
 */
#include "meta/chests/ChestReward.h"

#include "core/soldiers/DataTransferObject.h"
#include "core/soldiers/Soldier.h"
#include "engine/scene/Random.h"

namespace bw {
namespace {

// Takes the list by value, so erasing from it leaves the soldier's own list whole.
std::vector<SoldierItemData*> Locked(std::vector<SoldierItemData*> items) {
    std::erase_if(items, [](const SoldierItemData* item) { return item->IsUnlocked; });
    return items;
}

bool IsBundle(const ChestRewardData& row) {
    return row.ItemType == ChestItemType::SoldierGearBundle;
}

/// Chooses the soldier, and the item if the reward is one. False when there is nothing to give.
bool AssignToSoldier(ChestRewardData& reward) {
    const std::vector<Soldier*> soldiers = DataTransferObject::Instance()->GetUnlockedSoldiers();
    if (soldiers.empty()) {
        return false;
    }
    Soldier& soldier = *Random::Stream().Pick(soldiers);
    reward.Soldier = &soldier;
    if (reward.ItemType == ChestItemType::SoldierCard) {
        return true;
    }

    const bool isWeapon = reward.ItemType == ChestItemType::SoldierWeapon;
    const std::vector<SoldierItemData*> locked = Locked(isWeapon ? soldier.weaponList : soldier.gearList);
    if (locked.empty()) {
        return false;
    }
    // A weapon is the first locked one in list order, while gear is picked at random.
    reward.SoldierItemData = isWeapon ? locked.front() : Random::Stream().Pick(locked);
    // Gear passes at any level. A weapon with AvailableLevel 5 is refused at soldierLevel 4, and
    // the row then yields nothing, as no other soldier is tried.
    return !isWeapon || soldier.soldierLevel >= reward.SoldierItemData->AvailableLevel;
}

} // namespace

std::vector<ChestRewardData> ConstantChestReward::GetChestRewards() const {
    std::vector<ChestRewardData> rewards;
    for (const ChestRewardData& row : _chestRewards) {
        ChestRewardData reward = row.Clone();
        // Only bundles already kept count here, so one dropped for being fully unlocked does not
        // block a later one.
        const bool isGiven = IsBundle(row) ? !Locked(row.BundleItems).empty() && std::ranges::none_of(rewards, IsBundle)
                                           : IsCurrency(row.ItemType) || AssignToSoldier(reward);
        if (isGiven) {
            rewards.push_back(std::move(reward));
        }
    }
    return rewards;
}

bool ConstantChestReward::HasAvailableReward() const {
    return std::ranges::any_of(
        _chestRewards, [](const ChestRewardData& row) { return !IsBundle(row) || !Locked(row.BundleItems).empty(); });
}

} // namespace bw
