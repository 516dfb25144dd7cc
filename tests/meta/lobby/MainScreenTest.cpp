/*
 * Checks the lobby's main screen: the strip of level markers, the soldier stand with its selection
 * and upgrade, the ticker at the play button, the tab bar and the help bubble. Every test enters a
 * quiet lobby at a chosen level, works it through the player's finger and compares labels,
 * transforms and the save. Tests that go through several cases enter afresh for each, which boots
 * a new game, so references into the scene are fetched again after every entry.
 */
#include "content/meta/LobbyShell.h"
#include "core/equipment/SoldierItemController.h"
#include "core/levels/SceneManagement.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "meta/lobby/CardIndicatorUI.h"
#include "meta/lobby/LevelIndicator.h"
#include "meta/lobby/LevelIndicatorSelector.h"
#include "meta/lobby/LobbyScreenUI.h"
#include "meta/lobby/LobbyTest.h"
#include "meta/lobby/MoneyChestUI.h"
#include "meta/lobby/PlayButtonNews.h"
#include "meta/lobby/SelectionScreen.h"
#include "meta/lobby/SoldierSelectCard.h"
#include "meta/lobby/SoldierStandUI.h"
#include "meta/shell/BottomMenuItem.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/shell/InfoButton.h"
#include "meta/shell/MainScreenResourceUI.h"
#include "meta/shell/ResourceScreenUI.h"
#include "meta/shell/ScreenUI.h"
#include "playtest/LobbyTurns.h"
#include "playtest/Player.h"
#include "playtest/Scenario.h"

namespace bw {
namespace {

using testing::ElementsAre;

class MainScreenTest : public LobbyTest {
protected:
    /// The numbers of the markers on show, with a star on those that bear the soldier's mark.
    static std::string Strip() {
        // Each marker adds a space after itself, which is why the expected strips end in one.
        std::string strip;
        for (const LevelIndicator* marker : FindAll<LevelIndicator>()) {
            strip += marker->levelLabel->GetText() + (marker->soldierText->ActiveSelf() ? "* " : " ");
        }
        return strip;
    }
    // A star counts as lit when its renderer uses the stand's active material.
    static auto LitStars() {
        const auto& stand = The<SoldierStandUI>();
        return std::ranges::count(stand.starsMeshRenderer, stand.starActiveMat,
                                  [](auto star) { return star->material; });
    }
};

TEST_F(MainScreenTest, EachLookShowsItsStripAndPreview) {
    struct Case {
        int variant, sagaMap, level;
        std::string strip;
        std::string preview;
    };
    const std::string longStrip = "6 7 8* 9 10* 11 12 13* 14 15 16* 17 18 19* 20 21 22* 23 24 25 26 27 ";
    // The strip starts one level below the current one: level 7 in variant 0 runs from 6 to 27,
    // level 9 in variant 1 from 8 to 19. Looks 1 and 2 list it from the top down, so level 5 reads
    // 14 to 4. Only look 2 has a preview, the table on level 5 and the run on level 6.
    for (const Case& c :
         {Case{0, 0, 7, longStrip, ""}, Case{0, 5, 7, longStrip, ""},
          Case{1, 0, 9, "8 9* 10 11 12* 13 14 15* 16 17 18* 19 ", ""},
          Case{1, 1, 5, "14 13 12* 11 10 9* 8 7 6* 5 4 ", ""}, Case{1, 2, 5, "14 13 12* 11 10 9* 8 7 6* 5 4 ", "table"},
          Case{1, 2, 6, "15* 14 13 12* 11 10 9* 8 7 6* 5 ", "run"}}) {
        Enter(c.level, 0, {.game = {.seed = 1, .shorterLevels = c.variant, .sagaMap = c.sagaMap}});
        EXPECT_EQ(Strip(), c.strip);
        const auto& look = The<LevelIndicatorSelector>();
        // A look may have no preview object at all; a null pointer counts as not shown.
        EXPECT_EQ(look.merge && look.merge->ActiveInHierarchy(), c.preview == "table") << c.strip;
        EXPECT_EQ(look.runner && look.runner->ActiveInHierarchy(), c.preview == "run") << c.strip;
    }
}

TEST_F(MainScreenTest, APickShowsOnTheStandAndIsSavedOnClosing) {
    Enter(7);
    const auto& stand = The<SoldierStandUI>();
    const auto& cards = The<SelectionScreen>().soldierCards;
    ASSERT_EQ(stand.currentSoldier, &SoldierOf(SoldierType::Commando));

    Tap(*stand.button);
    EXPECT_FALSE(Player::CanTap(cards[1]->button)) << "selected already";
    EXPECT_FALSE(Player::CanTap(cards[3]->button));
    EXPECT_EQ(cards[3]->unlockAtLabel->GetText(), "MISSION 8");
    // Picks change the stand at once, as the number of lit stars shows, but the save keeps the
    // Commando until the screen is closed.
    Tap(*cards[0]->button);
    EXPECT_EQ(LitStars(), 2);
    Tap(*cards[2]->button);
    EXPECT_EQ(LitStars(), 1);
    EXPECT_THAT(Save().LoadSelectedSoldiers(), ElementsAre(SoldierType::Commando));

    Tap(*Player::FindButton("DONE"));
    EXPECT_THAT(Save().LoadSelectedSoldiers(), ElementsAre(SoldierType::Tank));
    EXPECT_EQ(stand.currentSoldier, &SoldierOf(SoldierType::Tank));
    // The model of the soldier shown before must be gone, not just covered by the new one.
    EXPECT_EQ(stand.soldierPosition->object.GetAllInChildren<SoldierItemController>().size(), 1U);

    Tap(*The<LobbyScreenUI>().playButton);
    EXPECT_EQ(Use<Scenes>().CurrentIndex(), SceneManagement::RunnerLevelIndex);
}

TEST_F(MainScreenTest, ShortMoneyIsToppedUpByAVideoAndOnlyThenSpent) {
    Enter(7, 0, {.ads = AdsHabit::Accept});
    const CardIndicatorUI& bar = *The<SoldierStandUI>().cardIndicator;
    EXPECT_EQ(bar.upgradeCostLabel->GetText(), "FREE");

    // With no money this tap only opens the chest. The video pays 1000 but does not raise the
    // level by itself; that takes the second tap, which spends the money.
    Tap(*bar.button);
    Tap(*MoneyChestUI::Instance()->adButton);
    EXPECT_EQ(SoldierOf(SoldierType::Commando).soldierLevel, 1);
    EXPECT_EQ(The<ResourceScreenUI>().moneyCountLabel->GetText(), "1000");
    EXPECT_EQ(bar.upgradeCostLabel->GetText(), "1000");

    Tap(*bar.button);
    EXPECT_EQ(Save().GetSoldierLevel(SoldierType::Commando), 2);
    EXPECT_EQ(Save().LoadMoneyAmount(), 0);
    // The upgrade uses five of the Commando's six cards. With the Sniper's 11 and the Tank's 3
    // that leaves 15 in all.
    EXPECT_EQ(bar.cardCountLabel->GetText(), "1/5");
    EXPECT_EQ(The<MainScreenResourceUI>().cardResourceLabel->GetText(), "15");
}

TEST_F(MainScreenTest, WithoutAWatchedVideoNothingIsPaidOrCharged) {
    for (const AdsHabit ads : {AdsHabit::Close, AdsHabit::Unavailable}) {
        // One coin short of the price of 1000, so the upgrade has to go through the chest.
        Enter(7, 999, {.ads = ads});
        const MoneyChestUI& chest = *MoneyChestUI::Instance();
        Tap(*The<SoldierStandUI>().cardIndicator->button);
        // Without an ad there may be no button to tap, which must not fail the test here. The
        // panel stays open only for the player who closed the video.
        player->TryTap(chest.adButton);
        player->Wait(1);
        EXPECT_EQ(chest.panel->ActiveSelf(), ads == AdsHabit::Close);
        EXPECT_EQ(Money(), 999);
        EXPECT_EQ(SoldierOf(SoldierType::Commando).soldierLevel, 1);
    }
}

TEST_F(MainScreenTest, TheTickerRunsOnlyOnItsLevelsAndNeverTears) {
    Enter(7);
    EXPECT_EQ(The<PlayButtonNews>().missionLabel->GetText(), "MISSION 7");
    // On level 7 the plain mission label stands in the ticker's place; on level 5 it is the other
    // way round.
    EXPECT_FALSE(The<PlayButtonNews>().rectTransforms[0]->object.ActiveSelf());

    Enter(5);
    const auto& ticker = The<PlayButtonNews>();
    EXPECT_FALSE(ticker.missionLabel->object.ActiveSelf());
    player->Wait(18);
    std::vector<float> places;
    for (const RectTransform* item : ticker.rectTransforms) {
        places.push_back(item->AnchoredPosition().x);
    }
    // Items trade places as they wrap around, so they are compared by position and not by index.
    std::ranges::sort(places);
    // Equal gaps of 270 mean that no item wrapped early or late: -300, -30 and 240 would pass,
    // while a late one would leave a gap of another size.
    EXPECT_NEAR(places[1] - places[0], 270, 0.1F);
    EXPECT_NEAR(places[2] - places[1], 270, 0.1F);
    EXPECT_THAT(places[2], testing::AllOf(testing::Ge(0), testing::Le(270)));
}

TEST_F(MainScreenTest, TheTabBarHidesAndReturnsOnEveryScreenShape) {
    for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(540, 1200), Vec2Int(720, 960)}) {
        Enter(7, 0, {.game = {.seed = 1, .size = size}});
        const auto& bar = The<BottomMenuUI>();
        // Taps without settling, unlike the fixture's own Tap, to catch the bar while it is still
        // moving: its buttons must already refuse clicks.
        player->Tap(*The<SoldierStandUI>().gunsButton);
        EXPECT_FALSE(bar.menuItems[1]->button->AcceptsClicks()) << "on its way out";
        player->Wait(0.5F);
        // The bar's upper edge lies below the screen's lower edge, so nothing of it peeks in on a
        // tall or a wide screen.
        EXPECT_LT(bar.rectTransform->ScreenRect().max.y, 0);
        LeaveLobbyOverlay(*player);
        EXPECT_NEAR(bar.rectTransform->ScreenRect().min.y, 0, 0.5F);
        Open(LobbyTab::Weapons);
        // A tab replaces the screen before it instead of opening on top of it.
        EXPECT_EQ(FindAll<ScreenUI>().size(), 1U);
    }
}

TEST_F(MainScreenTest, HelpClosesWithTheNextTouchAndOpensAgain) {
    Enter(7);
    Open(LobbyTab::Soldiers);
    const InfoButton& help = *FindFirst<InfoButton>();
    // The second round shows that closing leaves the help ready to open again.
    for (int round = 0; round < 2; ++round) {
        Tap(*help._button);
        EXPECT_FLOAT_EQ(help._infoParent->LocalScale().x, 1);
        // A touch at the left edge of the screen, away from the help button, is enough to close
        // it; the wait lets it shrink to nothing.
        player->Tap(Vec2(2, 400));
        player->Wait(0.4F);
        EXPECT_FLOAT_EQ(help._infoParent->LocalScale().x, 0);
    }
}

} // namespace

} // namespace bw
