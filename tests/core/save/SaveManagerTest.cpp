/*
 * Checks what the save holds under which key and how it copes with missing, bad or huge values.
 * Many tests go round Save and read or write the SaveFile directly, which fixes the stored format
 * itself. A level is loaded where values have to be read anew or where a level's end is needed.
 */
#include "core/data/GameBalance.h"
#include "core/flow/GameEvents.h"
#include "core/flow/SaveSystemEvents.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "support/GameTest.h"

namespace bw {
namespace {

using enum SoldierType;
using testing::ElementsAre;

constexpr int Most = std::numeric_limits<int>::max();

class SaveManagerTest : public GameTest {
protected:
    // The level end record as it is stored, a plain list of eight numbers. It is empty as long as
    // nothing has been saved.
    std::vector<int> StoredRecord() { return file.Load<std::vector<int>>("LevelEndDataKey"); }

    SaveFile& file = Use<SaveFile>();
};

TEST_F(SaveManagerTest, ANewPlayerHasTheDefaults) {
    Use<WallClock>().Set(DateTime(std::chrono::days(20'000)));
    EXPECT_EQ(Save().LevelIndex(), 1);
    EXPECT_EQ(Save().GetSoldierLevel(Sniper), 0);
    EXPECT_EQ(Save().CurrentWeaponYear(), Use<GameBalance>().StartYear);
    EXPECT_EQ(Save().GetPreviousLevelStars(), 3);
    // The clock is fixed at day 20,000, and without a saved date the next spin falls on the
    // following day.
    EXPECT_EQ(Save().LoadDailySpinDateTime(), DateTime(std::chrono::days(20'001)));
    // Writing the defaults back makes them visible: the fourth and sixth numbers start at 1, the
    // others at 0.
    Save().SetNewLevelEndData(Save().LevelEndData(), true);
    EXPECT_THAT(StoredRecord(), ElementsAre(0, 0, 0, 1, 0, 1, 0, 0));
}

TEST_F(SaveManagerTest, TypeKeysCarryTheSoldiersName) {
    Save().IncreaseSoldierCardAmount(AntiAir, 4);
    Save().IncreaseSoldierModMapIndex(WarHawk);
    Save().IncreaseSoldierModTutorialIndex(Tank);
    Save().SaveItemUnlockStatus(GiantKiller, "Titan Bow", true);
    // These keys are built from the soldier's name, and the item key adds the item's name with its
    // space. If a name changed, values stored under the old key would no longer be found.
    EXPECT_EQ(file.Load("SoldierCard_AntiAir", 0), 4);
    EXPECT_EQ(file.Load("SoldierModMap_WarHawk", 0), 1);
    EXPECT_EQ(file.Load("SoldierModTutorial_Tank", 0), 1);
    EXPECT_TRUE(file.Load("SoldierItemUnlock_GiantKiller_Titan Bow", false));
}

TEST_F(SaveManagerTest, CardsAreSpentOnlyWhenThereAreEnough) {
    const int& spends = Count(SaveSystemEvents::OnCardSpend);
    Save().IncreaseSoldierCardAmount(Sniper, 5);
    // A refused purchase takes nothing and raises no event, so the count at the end is 1. Spending
    // the exact amount is allowed.
    EXPECT_FALSE(Save().TrySpendSoldierCard(Sniper, 6));
    EXPECT_TRUE(Save().TrySpendSoldierCard(Sniper, 5));
    EXPECT_EQ(Save().LoadSoldierCardAmount(Sniper), 0);
    EXPECT_EQ(spends, 1);
}

TEST_F(SaveManagerTest, ADeferredRecordIsSavedAtTheLevelsEndBeforeTheBoard) {
    LoadLevel();
    // With false the record is only kept in memory until the level ends.
    Save().SetNewLevelEndData({.BulletYear = 40}, false);
    EXPECT_TRUE(StoredRecord().empty());

    std::vector<int> whenTheBoardSaves;
    // The listener copies the record at the moment the board is told to save. By then the deferred
    // year 40 must already be in the file, in the seventh place.
    SaveSystemEvents::OnSaveInGameData.Subscribe(&owner, [&] { whenTheBoardSaves = StoredRecord(); });
    GameEvents::OnBulletsRanOut();
    EXPECT_THAT(whenTheBoardSaves, ElementsAre(0, 0, 0, 1, 0, 1, 40, 0));
}

TEST_F(SaveManagerTest, UpgradesBuildOnTheStoredRecord) {
    Use<GameBalance>().UpgradeYearIncreaseAmount = 5;
    file.Save("LevelEndDataKey", std::vector{1, 2, 3, 4, 5, 6, 70, 0});
    LoadLevel();
    Save().IncreaseInitialYearUpgradeCount();
    Save().IncreaseFireRateUpgradeCount();
    Save().IncreaseFireRangeUpgradeCount();
    // Each of the first three numbers goes up by one, and the year upgrade also moves 70 to 75.
    // The rest of the stored record is left as it was.
    EXPECT_THAT(StoredRecord(), ElementsAre(2, 3, 4, 4, 5, 6, 75, 0));
}

TEST_F(SaveManagerTest, ValuesOutOfRangeAreLoggedOnceAndTheRestIsKept) {
    file.Save("LevelIndexData", -4);
    file.Save("MoneyResource", -100);
    file.Save("DiamondResource", 12);
    file.Save("SoldierLevelData", std::map<int, int>{{0, 7}, {3, -2}, {40, 1}});
    file.Save("SelectedSoldiers", std::vector{99});
    // The negative numbers fall back to 0 and the zeros in the fourth and sixth places to their
    // default of 1, while the valid 2 and 30 are kept.
    file.Save("LevelEndDataKey", std::vector{-1, 2, 0, 0, -9, 0, 30, 0});
    file.Save("BaseBuilding", std::vector{1, -1, 8});

    for (int visit = 0; visit < 2; ++visit) {
        LoadLevel();
        EXPECT_EQ(Save().LevelIndex(), 1);
        EXPECT_EQ(Resources().TotalMoney(), 0);
        EXPECT_EQ(Resources().TotalDiamonds(), 12);
        EXPECT_EQ(SoldierOf(Sniper).soldierLevel, 7);
        EXPECT_EQ(SoldierOf(Tank).soldierLevel, 0);
        EXPECT_THAT(Save().LoadSelectedSoldiers(), ElementsAre(Sniper));
        EXPECT_EQ(Save().LevelEndData(), (LevelEndData{.FireRateUpgradeCount = 2, .BulletYear = 30}));
        EXPECT_EQ(Save().LoadBaseBuildingData(), (BaseBuildingData{1, 0, 8}));
        // Six of the seven keys hold bad values, and each gives one warning, even where two
        // entries are wrong. The second visit adds none.
        EXPECT_EQ(log.warnings.size(), 6);
    }
}

TEST_F(SaveManagerTest, CountersStopAtTheLimit) {
    Save().SaveStarResource(Most - 1);
    Save().IncreaseStarResource(5);
    EXPECT_EQ(Save().LoadStarResource(), Most);
    // Saved at once with the largest possible year, so the upgrade's increase has nowhere to go
    // and the year stays put.
    Save().SetNewLevelEndData({.BulletYear = Most}, true);
    Save().IncreaseInitialYearUpgradeCount();
    EXPECT_EQ(Save().CurrentWeaponYear(), Most);
}

TEST_F(SaveManagerTest, ProgressIsWipedOnlyOnce) {
    Use<Preferences>().SetInt("SkullBar", 15);
    Use<Preferences>().SetInt("SOUND_STATE", 0);
    SetLevel(8);
    Save().ClearAllPlayerProgress();
    EXPECT_EQ(Save().LevelIndex(), 1);
    EXPECT_FALSE(Use<Preferences>().HasKey("SkullBar"));
    // The sound setting is no progress and survives.
    EXPECT_TRUE(Use<Preferences>().HasKey("SOUND_STATE"));

    SetLevel(3);
    Save().ClearAllPlayerProgress();
    // The second call must leave the new level alone. The fallback of 1 differs from 3, so a wiped
    // key would show.
    EXPECT_EQ(file.Load("LevelIndexData", 1), 3);
}

} // namespace

} // namespace bw
