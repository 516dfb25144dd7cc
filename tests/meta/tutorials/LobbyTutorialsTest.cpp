/*
 * Plays the lobby's tutorials through a scripted player and checks how many guided steps each one
 * has, when the play button is held back and what ends up in the save. Every test but the last
 * enters the lobby through the fixture's arrival helper, which boots the game anew. A second
 * arrival within a test stands for a later visit: steps finished on the first must not come back,
 * so saved progress has to outlive the boot.
 */
#include "content/meta/LobbyShell.h"
#include "core/data/GameBalance.h"
#include "engine/storage/Preferences.h"
#include "meta/lobby/CardIndicatorUI.h"
#include "meta/lobby/LobbyScreenUI.h"
#include "meta/lobby/LobbyTest.h"
#include "meta/lobby/MoneyChestUI.h"
#include "meta/lobby/SelectionScreen.h"
#include "meta/lobby/SoldierStandUI.h"
#include "meta/shell/BottomMenuItem.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/soldiers/MiniCard.h"
#include "meta/soldiers/SoldiersScreenUI.h"
#include "meta/tutorials/NewSoldierUnlockedTutorial.h"
#include "meta/tutorials/WeaponUpgradeTutorial.h"
#include "meta/weapons/WeaponUpgradeCard.h"
#include "playtest/LobbyTurns.h"
#include "playtest/Player.h"
#include "playtest/Scenario.h"

namespace bw {
namespace {

class LobbyTutorialsTest : public LobbyTest {
protected:
    /// With the least that the first level pays.
    void Arrive(int level) {
        Boot();
        player->Frame();
        Save().SaveMoneyData(Use<GameBalance>().BaseMoneyGainPerLevel());
        // Cards are added to what the save already holds, so a second arrival in one test brings
        // six more and can make another upgrade possible.
        Save().IncreaseSoldierCardAmount(SoldierType::Sniper, 6);
        EnterLobby(*player, level);
        player->Wait(1);
    }
    /// Counts the steps.
    int FollowToTheEnd() {
        int steps = 0;
        // The call that returns false ends the loop and is not counted, so a lobby with nothing to
        // guide gives 0.
        while (FollowLobbyTutorial(*player)) {
            ++steps;
        }
        return steps;
    }
    void WaitForNotice() {
        PlayUntil(
            *player, "the notice", [] { return Player::CanTap(The<NewSoldierUnlockedTutorial>().tutorialStartButton); },
            60);
    }
    static bool CanPlay() { return Player::CanTap(The<LobbyScreenUI>().playButton); }
};

TEST_F(LobbyTutorialsTest, TheUpgradeTutorialHoldsPlayBackAndCanBeFinishedWithTheFirstWin) {
    Arrive(2);
    // Opening the stand and leaving its overlay must not be a way round the tutorial: play stays
    // blocked until the steps are followed.
    Tap(*The<SoldierStandUI>().button);
    LeaveLobbyOverlay(*player);
    EXPECT_FALSE(CanPlay());

    EXPECT_EQ(FollowToTheEnd(), 3);
    EXPECT_EQ(SoldierOf(SoldierType::Sniper).soldierLevel, 2);
    LeaveLobbyOverlay(*player);
    Open(LobbyTab::Soldiers);
    Tap(*The<SoldiersScreenUI>().backButton);
    EXPECT_TRUE(CanPlay());

    // Cards and money arrive again, yet no step is offered, because the finished tutorial is
    // remembered across the boot.
    Arrive(2);
    EXPECT_EQ(FollowToTheEnd(), 0);
    EXPECT_TRUE(CanPlay());
}

TEST_F(LobbyTutorialsTest, TheLastHintWaitsForAVisitOnWhichItsButtonCanBePressed) {
    const auto lastStepDone = [] { return Use<Preferences>().GetInt("UpgradeTut_2") == 1; };
    Arrive(2);
    // Upgrading from the stand spends the cards before the guide gets to its last button. Two of
    // the three steps can still be followed, and the last must stay unmarked in the preferences.
    Tap(*The<SoldierStandUI>().cardIndicator->button);
    ASSERT_EQ(SoldierOf(SoldierType::Sniper).soldierLevel, 2) << "the cards went on the stand";
    EXPECT_EQ(FollowToTheEnd(), 2);
    EXPECT_FALSE(lastStepDone());

    // The new cards make the button pressable, so the one step left over is shown now: 2 + 1 gives
    // the full three, and the soldier goes from level 2 to 3.
    Arrive(2);
    Open(LobbyTab::Soldiers);
    Tap(*The<SoldiersScreenUI>().GetMiniCardByIndex(0).bigCardOpenButton);
    EXPECT_EQ(FollowToTheEnd(), 1);
    EXPECT_TRUE(lastStepDone());
    EXPECT_EQ(SoldierOf(SoldierType::Sniper).soldierLevel, 3);
}

TEST_F(LobbyTutorialsTest, TheWeaponTutorialGivesEachUpgradeFreeOnce) {
    Arrive(3);
    // Read before the tab is opened, so that a charge for any of the three upgrades would show in
    // the comparison at the end.
    const int money = Money();
    Open(LobbyTab::Weapons);
    const std::vector<WeaponUpgradeCard*> cards = FindAll<WeaponUpgradeCard>();
    EXPECT_EQ(cards[0]->priceLabel->GetText(), "FREE");
    EXPECT_FALSE(Player::CanTap(cards[1]->upgradeButton));
    EXPECT_FALSE(IsLobbyAtRest());

    player->Tap(*cards[0]->upgradeButton);
    player->Tap(*cards[1]->upgradeButton);
    player->Tap(*cards[2]->upgradeButton);
    // Leaving straight after the third tap is part of the test: the last card must still end up
    // with a price above zero.
    Open(LobbyTab::Play);
    const LevelEndData data = Save().LevelEndData();
    EXPECT_THAT((std::array{data.FireRateUpgradeCount, data.InitialYearUpgradeCount, data.FireRangeUpgradeCount}),
                testing::Each(1));
    EXPECT_EQ(Money(), money);
    EXPECT_GT(cards[2]->price, 0) << "though the tab was left at once";
}

TEST_F(LobbyTutorialsTest, AnAbandonedWeaponTutorialDoesNotReturn) {
    // The first pass opens the tab and follows no step. The second boots again and expects the
    // panel hidden, so having been shown once is enough to retire the tutorial.
    for (const bool isFirstVisit : {true, false}) {
        Arrive(3);
        Open(LobbyTab::Weapons);
        EXPECT_EQ(The<WeaponUpgradeTutorial>().tutorialPanel->ActiveSelf(), isFirstVisit);
    }
}

TEST_F(LobbyTutorialsTest, TheSecondSoldierIsGuidedOnceAndOnlyAnnouncedAfterwards) {
    Arrive(4);
    WaitForNotice();
    // The start button is pressed by hand here, which leaves four steps to follow. Where the
    // follower presses it too, as in the next test, the count is 1 + 4 = 5.
    Tap(*The<NewSoldierUnlockedTutorial>().tutorialStartButton);
    EXPECT_FALSE(CanPlay());
    EXPECT_EQ(FollowToTheEnd(), 4);
    EXPECT_TRUE(CanPlay());
    EXPECT_THAT(Save().LoadSelectedSoldiers(), testing::ElementsAre(SoldierType::Commando));

    // On the second visit the notice still comes, but its single step ends at the selection screen
    // instead of leading on through the guide.
    Arrive(4);
    WaitForNotice();
    EXPECT_EQ(FollowToTheEnd(), 1);
    EXPECT_TRUE(The<SelectionScreen>().object.ActiveSelf());

    Arrive(5);
    EXPECT_EQ(FollowToTheEnd(), 0);
}

TEST_F(LobbyTutorialsTest, TheGuideAlsoWorksWhenTheFirstSoldierIsSelected) {
    Arrive(5);
    WaitForNotice();
    EXPECT_EQ(FollowToTheEnd(), 5);
    EXPECT_TRUE(CanPlay());
}

TEST_F(LobbyTutorialsTest, TheNoticeWaitsForAPopupToGo) {
    Boot();
    player->Frame();
    Use<Preferences>().SetInt(BottomMenuUI::LastBuildingLevelKey, 6);
    EnterLobby(*player, 6);
    // The chest is put up before any time passes, so it is already there when the notice would
    // appear.
    MoneyChestUI::Instance()->Show();
    player->Wait(1);
    EXPECT_FALSE(The<NewSoldierUnlockedTutorial>().infoPanelObj->ActiveSelf());
    WaitForNotice();
}

} // namespace

} // namespace bw
