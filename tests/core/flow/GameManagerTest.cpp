/*
 * Pins down when a level counts as won or lost and what follows from it. The tests put the manager
 * into a state, raise a game event by hand, and then compare the win and loss counters, the
 * published reports and the saved level. Loading a level reports its start, so each test loads
 * before it raises an end.
 */
#include "core/flow/GameManager.h"

#include "core/flow/GameEvents.h"
#include "core/levels/LevelLoader.h"
#include "core/levels/LevelManager.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "support/GameTest.h"

namespace bw {
namespace {

using Report = LocalPublisher::LevelEvent;
using enum Report::Type;
using enum Publisher::LevelKind;
using testing::ElementsAre;

// The counters are references that keep counting through every load of a test, and the reports
// pile up likewise. A test that loads repeatedly has to compare with an earlier count or look at
// the last report.
class GameManagerTest : public GameTest {
protected:
    const std::vector<Report>& Reports() { return publisher.GetHistory().levelEvents; }

    const int& wins = Count(GameManager::OnGameWin);
    const int& losses = Count(GameManager::OnGameLose);
};

TEST_F(GameManagerTest, TheStateAloneDecidesAndOnlyOnce) {
    // Nine rounds pair each state with each ending event. A chest opened during the run still
    // loses, and a platform death at the level's end still wins.
    for (const GameState state : {GameState::Runner, GameState::SoldierMod, GameState::LevelEnd}) {
        for (Event<>* end :
             {&GameEvents::OnBulletsRanOut, &GameEvents::OnEndGamePlatformDeath, &GameEvents::OnChestOpen}) {
            SetLevel(7);
            LoadLevel();
            const int decisionsBefore = wins + losses;
            const bool isWin = state == GameState::LevelEnd;

            GameManager::Instance()->ChangeGameState(state);
            (*end)();
            // This would be a win if the level were still open, so it shows that the first
            // decision stands.
            GameManager::Instance()->ChangeGameState(GameState::LevelEnd);
            GameEvents::OnChestOpen();

            EXPECT_EQ(wins + losses, decisionsBefore + 1);
            EXPECT_EQ(Reports().back(), (Report{isWin ? Completed : Failed, Regular, 7}));
            EXPECT_EQ(Save().LevelIndex(), isWin ? 8 : 7);
        }
    }
    // One win for each of the three events in the LevelEnd state.
    EXPECT_EQ(wins, 3);
}

TEST_F(GameManagerTest, AnEndDuringTheWeaponOfferLeavesTheLevelWinnable) {
    LoadLevel();
    GameManager::Instance()->ChangeGameState(GameState::SoldierModWeaponPopup);
    // Running out of bullets while the offer is open decides nothing and leaves no report, so the
    // later win is the first decision.
    GameEvents::OnBulletsRanOut();
    EXPECT_EQ(wins + losses, 0);

    GameManager::Instance()->ChangeGameState(GameState::LevelEnd);
    GameEvents::OnEndGamePlatformDeath();
    EXPECT_THAT(Reports(), ElementsAre(Report{Started, Regular, 1}, Report{Completed, Regular, 1}));
}

TEST_F(GameManagerTest, TheRunStartsBeforeTheStateIsAnnounced) {
    LoadLevel();
    std::string heard;
    GameManager::OnGameStateChanged.Subscribe(&owner, [&] { heard += "state "; });
    GameManager::OnRunnerStart.Subscribe(&owner, [&] { heard += "start "; });
    // Listeners to the state change may rely on the run having started already.
    GameEvents::OnBulletSpawnEnd();
    EXPECT_EQ(heard, "start state ");
}

TEST_F(GameManagerTest, BonusLevelsPayAndCountWithoutRaisingTheLevel) {
    Use<Scenes>().RegisterTemplate("levels/bonus_01", [](SceneObject&) {});
    SetLevel(9);
    for (Event<>* end : {&GameEvents::OnBonusLevelFailed, &GameEvents::OnBonusLevelSuccess}) {
        // Has to be repeated before each load, because a chosen bonus level serves one load only.
        LevelManager::Instance()->OpenBonusLevel(0);
        LoadLevel([](SceneObject& root) { root.Add<LevelLoader>(); });
        (*end)();
    }
    EXPECT_THAT(Reports(), ElementsAre(Report{Started, Bonus, 0}, Report{Failed, Bonus, 0}, Report{Started, Bonus, 0},
                                       Report{Completed, Bonus, 0}));
    // One failed and one completed round together leave this at 1.
    EXPECT_EQ(Use<Preferences>().GetInt("EventIndex"), 1);
    EXPECT_EQ(Save().LevelIndex(), 9);
    EXPECT_GT(Save().LoadMoneyAmount(), 0);
    EXPECT_EQ(wins + losses, 0);
}

TEST_F(GameManagerTest, OnlyLevelFiveAsksForARating) {
    // Level 5 comes twice because loading it again asks again. Level 6 shows that the card does
    // not linger.
    for (const int level : {4, 5, 5, 6}) {
        SetLevel(level);
        LoadLevel();
        EXPECT_EQ(publisher.CurrentCard() == PublisherCard::RateUs, level == 5);
    }
}

} // namespace

} // namespace bw
