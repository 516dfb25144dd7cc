/*
 * Checks which rows a ConstantChestReward turns into rewards, given the sniper's level and what is
 * already unlocked, by writing the rows by hand after StartAt, then asking, granting and asking
 * again.
 */
#include "meta/chests/ChestReward.h"
#include "core/soldiers/Soldier.h"
#include "support/GameTest.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class ChestRewardTest : public GameTest {
protected:
    void StartAt(int level) {
        SetVariant(0);
        SetLevel(level);
        LoadLobby();
        sniper.RefreshItemStatus();
    }

    // Covers three neighbouring items of shared gear, the end being exclusive: set 1 runs from
    // index 3 up to, but not including, index 6. Nothing checks the range, so the holder needs at
    // least 3 * set + 3 items.
    static ChestRewardData Bundle(int set) {
        const auto first = Use<SoldiersHolder>().SharedGear().begin() + 3 * set;
        return {.ItemType = ChestItemType::SoldierGearBundle, .BundleItems = {first, first + 3}};
    }

    Soldier& sniper = SoldierOf(SoldierType::Sniper);
    ConstantChestReward chest;
};

TEST_F(ChestRewardTest, RowsForASoldierYieldNothingWhileNoneIsUnlocked) {
    StartAt(1);
    chest._chestRewards = {{ChestItemType::SoldierCard, 5}, {ChestItemType::SoldierGear}, {ChestItemType::Star, 7}};
    EXPECT_THAT(chest.GetChestRewards(), ElementsAre(Field(&ChestRewardData::Amount, 7)));
}

TEST_F(ChestRewardTest, TheNextWeaponWaitsForTheSoldiersLevel) {
    StartAt(2);
    chest._chestRewards = {{ChestItemType::SoldierWeapon}};
    EXPECT_THAT(chest.GetChestRewards(), IsEmpty());

    // The level is raised to exactly AvailableLevel, which pins the bound as inclusive. Index 2
    // must stay locked, so one grant gives one weapon.
    SoldierItemData& next = *sniper.weaponList.at(1);
    sniper.soldierLevel = next.AvailableLevel;
    chest.GetChestRewards().at(0).Grant();
    EXPECT_TRUE(Save().LoadItemUnlockStatus(SoldierType::Sniper, next.ItemName));
    EXPECT_FALSE(sniper.weaponList.at(2)->IsUnlocked);
}

TEST_F(ChestRewardTest, BundlesAreGivenOneAtATimeUntilNoneIsLeft) {
    StartAt(2);
    chest._chestRewards = {Bundle(0), Bundle(1)};
    // The rows stay as they are; only the grant moves the chest on from bundle 0 to bundle 1.
    for (const ChestRewardData& expected : chest._chestRewards) {
        EXPECT_TRUE(chest.HasAvailableReward());
        const std::vector<ChestRewardData> rewards = chest.GetChestRewards();
        ASSERT_THAT(rewards, ElementsAre(Field(&ChestRewardData::BundleItems, expected.BundleItems)));
        rewards[0].Grant();
    }
    EXPECT_FALSE(chest.HasAvailableReward());
    EXPECT_THAT(chest.GetChestRewards(), IsEmpty());
}

} // namespace
} // namespace bw
