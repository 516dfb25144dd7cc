/*
 * Checks what a mission earns, spends and saves. Resources holds the loaded amounts and what was
 * collected since, and Save holds what lasts. The tests end a level or spend something and then
 * compare the two. Loading a level again shows what was really kept.
 */
#include "core/data/GameBalance.h"
#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/resources/ResourceData.h"
#include "support/GameTest.h"

namespace bw {
namespace {

using enum SoldierType;

// The random ranges are set before the level loads, and each leaves one possible result, because
// the upper end is not drawn: {1, 2} gives 1 and {3, 4} gives 3. That is why the reward is the
// base amount plus 1.
class ResourceManagerTest : public GameTest {
protected:
    ResourceManagerTest() {
        balance.MoneyGainRandomness = {1, 2};
        balance.SoldierCardRandomness = {1, 2};
        balance.EndGameButtonRandomness = {3, 4};
        LoadLevel();
    }

    static void Win() {
        // The state has to come first, since a chest opened in another state is a loss.
        GameManager::Instance()->ChangeGameState(GameState::LevelEnd);
        GameEvents::OnChestOpen();
    }

    GameBalance& balance = Use<GameBalance>();
    const int reward = balance.BaseMoneyGainPerLevel() + 1;
};

TEST_F(ResourceManagerTest, SpendingTakesTheSavedPartFirst) {
    Save().SaveDiamondData(20);
    LoadLevel();
    for (int i = 0; i < 15; ++i) {
        Resources().CollectDiamond({});
    }
    // There are 20 saved and 15 collected, so 36 is one too many and nothing is taken.
    EXPECT_FALSE(Resources().TrySpendDiamond(36, true));
    // The 30 use up the saved 20 and then 10 of the collected 15. With false the save is not
    // written and still says 20. The next call passes true and writes the 4 that remain.
    EXPECT_TRUE(Resources().TrySpendDiamond(30, false));
    EXPECT_EQ(Resources().CollectedDiamonds(), 5);
    EXPECT_EQ(Save().LoadDiamondAmount(), 20);
    EXPECT_TRUE(Resources().TrySpendDiamond(1, true));
    EXPECT_EQ(Save().LoadDiamondAmount(), 4);
}

TEST_F(ResourceManagerTest, AWinPaysForTheLevelJustPlayed) {
    int wins = 0;
    // The buttons of levels 1, 2 and 3. Going by the level already raised by the win would pay 1
    // for the first.
    for (const int buttons : {0, 1, 3}) {
        Resources().CollectMoney({});
        Resources().CollectDiamond({});
        Win();
        ++wins;
        EXPECT_EQ(Resources().EndGameButtonGainAmount, buttons);
        EXPECT_EQ(Resources().CollectedMoney(), reward);
        LoadLevel();
        // Money picked up on the way does not come on top of the reward, while each picked-up
        // diamond is kept.
        EXPECT_EQ(Resources().TotalMoney(), wins * reward);
        EXPECT_EQ(Resources().TotalDiamonds(), wins);
    }
    EXPECT_EQ(Use<ResourceData>().ResourceAmount(), 4);
    EXPECT_EQ(Save().LoadStarResource(), 3 * Resources().GetEndGameStarResource());
}

TEST_F(ResourceManagerTest, ALossKeepsOnlyTheButtons) {
    Resources().CollectMoney({});
    Resources().CollectDiamond({});
    Resources().IncreaseButton(2, false);
    GameEvents::OnBulletsRanOut();
    LoadLevel();
    EXPECT_EQ(Resources().TotalMoney() + Resources().TotalDiamonds(), 0);
    EXPECT_EQ(Use<ResourceData>().ResourceAmount(), 2);
}

TEST_F(ResourceManagerTest, AGiftThatLandsAfterTheWinDoesNotDoubleTheReward) {
    Win();
    Save().IncreaseMoney(150);
    Resources().RefreshLoadedMoney();
    // The reward was saved with the win, so the refreshed amount already contains it. Adding the
    // collected part again would give twice the reward plus 150.
    EXPECT_EQ(Resources().TotalMoney(), reward + 150);
}

TEST_F(ResourceManagerTest, StarsAreTheMeanOfEveryMissionSinceStartUp) {
    balance.StarHealthThresholds = {{1, 0.0F}, {2, 0.5F}, {3, 0.9F}};
    // Before any mission has been rated the count is the full three stars.
    EXPECT_EQ(Resources().GetEndGameStarCount(), 3);
    // A threshold has to be exceeded: 0.9 itself earns two stars, and a health of 0 earns none.
    for (const auto& [health, stars] : {std::pair{0.95F, 3}, {0.9F, 2}, {0.3F, 1}, {0.0F, 0}, {0.0F, 0}}) {
        EXPECT_EQ(Resources().GetStarByHealth(health), stars);
    }
    LoadLevel();
    // The ratings 3, 2, 1, 0 and 0 are remembered through the load. Their plain mean of 1.2 would
    // round to 1, so the expected 2 is no simple rounding to the nearest.
    EXPECT_EQ(Resources().GetEndGameStarCount(), 2);
}

TEST_F(ResourceManagerTest, AMissionsCardsFollowTheMapsWon) {
    // The last number is the base amount, to which the random 1 is added. With no map won the
    // first preset pays 4 + 1, and with one map won the second pays 10 + 1.
    SoldierOf(Tank).soldierLevelPresets = {{1, 1, 4}, {2, 2, 10}, {3, 20, 99}};
    Resources().GatherSoldierCard(Tank);
    Save().IncreaseSoldierModMapIndex(Tank);
    Resources().GatherSoldierCard(Tank);
    EXPECT_EQ(Resources().CollectedSoldierCards.at(Tank), 5 + 11);
    LoadLevel();
    EXPECT_TRUE(Resources().CollectedSoldierCards.empty());
    EXPECT_EQ(Save().LoadSoldierCardAmount(Tank), 5 + 11);
}

TEST_F(ResourceManagerTest, TheMultiplierRoundsStarsButPreviewsThemTruncated) {
    balance.LevelEndStarMultiplier = 1.7F;
    SetLevel(3);
    Win();
    const int money = Resources().GetMultipliedMoneyAmount(1.5F);
    // The tolerance of a half accepts rounding in either direction.
    EXPECT_NEAR(money, reward * 1.5, 0.5);
    // The exact value lies between 7 and 8, so the preview shows one less than is saved below.
    EXPECT_EQ(Resources().GetMultipliedStarAmount(1.5F), 7);

    Resources().MultiplyEndGameResources(1.5F);
    EXPECT_EQ(Save().LoadMoneyAmount(), money);
    EXPECT_EQ(Save().LoadStarResource(), 8);
    EXPECT_EQ(Save().LoadButtonResource(), 4);
}

TEST_F(ResourceManagerTest, TotalsStopAtTheLimit) {
    constexpr int Most = std::numeric_limits<int>::max();
    Save().SaveMoneyData(Most - 5);
    SetLevel(Most);
    LoadLevel();
    // The sum would overflow an int, so it stops at the largest value. Spending 10 then leaves
    // exactly 10 less than that.
    Resources().IncreaseMoney(Most);
    EXPECT_TRUE(Resources().TrySpendMoney(10, true));
    EXPECT_EQ(Save().LoadMoneyAmount(), Most - 10);
    Win();
    EXPECT_EQ(Save().LoadMoneyAmount(), Most);
    // The win cannot raise the level number any further and must not wrap it to a negative one.
    EXPECT_EQ(Save().LevelIndex(), Most);
}

} // namespace

} // namespace bw
