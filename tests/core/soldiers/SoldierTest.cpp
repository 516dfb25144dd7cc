/*
 * Checks how a soldier's level turns into stars, card prices and stats, with worn items and
 * upgrades on top. The tests change the sniper in place through the shared fixture reference.
 * Those that touch items or saved cards call LoadLobby first.
 */
#include "core/equipment/SoldierInventoryManager.h"
#include "support/GameTest.h"

namespace bw {
namespace {

class SoldierTest : public GameTest {
protected:
    Soldier& sniper = SoldierOf(SoldierType::Sniper);
};

TEST_F(SoldierTest, StarStepsFollowTheLevel) {
    sniper.soldierLevelPresets = {{1, 1, 5}, {2, 10, 8}, {3, 20, 12}};
    // The middle rows show progress as the share of the way to the next star: level 5 gives (5 -
    // 1) / (10 - 1) = 4/9. Past the last preset it stays at 1.
    for (const auto& [level, star, cards, progress] :
         {std::tuple{0, 0, 5, 0.0F}, {5, 1, 5, 4.0F / 9}, {9, 1, 5, 8.0F / 9}, {10, 2, 8, 0.0F}, {25, 3, 12, 1.0F}}) {
        sniper.soldierLevel = level;
        EXPECT_EQ(sniper.GetSoldierStar(), star) << level;
        EXPECT_EQ(sniper.GetRequiredCardAmount(), cards) << level;
        EXPECT_FLOAT_EQ(sniper.GetStarProgression(), progress) << level;
    }
}

TEST_F(SoldierTest, LevelsOffTheTableUseItsEnds) {
    // Level n reads row n - 1, held within 0 to 49, so level 0 shares row 0 with level 1.
    for (const auto& [level, row, nextRow] : {std::tuple{0, 0, 0}, {1, 0, 1}, {50, 49, 49}, {51, 49, 49}}) {
        sniper.soldierLevel = level;
        EXPECT_EQ(sniper.GetSoldierCurrentLevelStats().power, sniper.soldierStats.at(row).power);
        EXPECT_EQ(sniper.GetNextStat().power, sniper.soldierStats.at(nextRow).power);
    }
}

TEST_F(SoldierTest, WeaponsAddHundredsOfDamageAndGearAddsHealth) {
    LoadLobby();
    sniper.soldierLevel = 3;
    SoldierInventory& worn = sniper.SoldierInventory;
    worn.Weapon.ItemData->AdditionalStat = 2;
    worn.Head.ItemData->AdditionalStat = 15;
    worn.Body.ItemData->AdditionalStat = worn.Legs.ItemData->AdditionalStat = 0;
    EXPECT_EQ(sniper.GetSoldierCurrentLevelStats().damage, sniper.soldierStats[2].damage + 200);
    EXPECT_EQ(sniper.GetSoldierCurrentLevelStats().health, sniper.soldierStats[2].health + 15);
    EXPECT_EQ(sniper.GetCurrentStat().damage, sniper.soldierStats[2].damage);
}

TEST_F(SoldierTest, AnUpgradeCostsCardsLastsAndMakesItemsAvailable) {
    SoldierItemData& weapon = *sniper.weaponList.at(1);
    weapon.AvailableLevel = 2;
    SetLevel(2);
    LoadLobby();
    // One card short of paying the present price twice, so the second UpgradeSoldier call must
    // change nothing.
    Save().IncreaseSoldierCardAmount(SoldierType::Sniper, 2 * sniper.GetRequiredCardAmount() - 1);
    EXPECT_FALSE(weapon.IsAvailable);

    sniper.UpgradeSoldier();
    sniper.UpgradeSoldier();
    EXPECT_TRUE(weapon.IsAvailable);
    LoadLobby();
    EXPECT_EQ(sniper.soldierLevel, 2);
}

} // namespace

} // namespace bw
