/*
 * Drives the in-run overlay the way a player would: a run is loaded with the HUD built into its
 * scene, buttons are pressed through their onClick events, time is advanced, and the snake, the
 * widgets and the stored values are checked. Every case goes through StartRun, which replaces the
 * HUD, while preferences and resource totals carry over, so a second call shows what a reload
 * restores. State changes sent to GameManager push the overlay out and bring it back.
 */
#include "content/run/Hud.h"
#include "core/data/GameBalance.h"
#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/flow/SoundManagerEvents.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "run/RunTest.h"
#include "run/hud/DiamondScoreLabel.h"
#include "run/hud/InGameCanvasController.h"
#include "run/hud/IncomePopup.h"
#include "support/PopupShape.h"

#include <fmt/core.h>

#include <optional>

namespace bw {
namespace {

class HudTest : public RunTest {
protected:
    // The HUD is built inside the load callback and hud is reassigned, so a reference taken from
    // the previous hud must not be used after another call. The end of bullet spawning is raised
    // by hand, once the scene stands.
    void StartRun(int level) {
        SetLevel(level);
        Load({5}, {}, [this](SceneObject& root) { hud = BuildHud(root); });
        GameEvents::OnBulletSpawnEnd();
        RunFrames();
    }

    Ref<InGameCanvasController> hud;
    Preferences& preferences = Use<Preferences>();
};

TEST_F(HudTest, TheSettingsPauseTheRunAndKeepTheirSwitches) {
    StartRun(1);
    hud->_openSettingsButton->onClick();
    // Taken with no frame between the click and the reading, so a single frame of movement would
    // fail the exact comparison below.
    const Vec3 paused = Snake().transform.Position();
    RunSeconds(0.5F);
    EXPECT_EQ(Snake().transform.Position(), paused);
    EXPECT_EQ(hud->_settingsRoot->transform.LocalScale(), Vec3(1));

    // _soundOff is the button that silences; once pressed it gives way to _soundOn, so a silenced
    // game shows _soundOn.
    hud->_soundOff->onClick();
    hud->_exitButton->onClick();
    RunFrames();
    EXPECT_GT(Snake().transform.Position().z, paused.z);

    // Counting starts after the click, so the tallies hold what the second load announces: sound
    // off as chosen, haptics on because that switch was left alone. Both are references and read
    // the live count.
    const int& silenced = Count(SoundManagerEvents::OnSoundOff);
    const int& vibrating = Count(SoundManagerEvents::OnHapticOn);
    StartRun(2);
    EXPECT_EQ(silenced, 1);
    EXPECT_EQ(vibrating, 1);
    EXPECT_TRUE(hud->_soundOn->object.ActiveSelf());
    EXPECT_FALSE(hud->_soundOff->object.ActiveSelf());
}

TEST_F(HudTest, TheSettingsSpreadOverATallScreensHeightAndKeepResumeWithinReach) {
    std::optional<PopupShape> atRest;
    for (const Vec2Int& shape : PhoneShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        bw::Screen::SetSize(shape);
        StartRun(1);
        hud->_openSettingsButton->onClick();
        RunSeconds(0.5F);
        const PopupShape settings = ShapeOf(*hud->_settingsRoot, *hud->_closeSettingsPanel);
        // value_or keeps the first shape's measurements through the loop, so the first pass
        // compares with itself and the later ones with it.
        atRest = atRest.value_or(settings);
        ExpectFillsTheScreenAsAtRest(settings, *atRest);
        hud->_exitButton->onClick();
    }
    bw::Screen::SetSize(bw::Screen::DefaultSize);
}

TEST_F(HudTest, TheIncomeOfferHoldsTheRunUntilAVideoIsWatchedOrDeclined) {
    preferences.SetInt("IncreaseLevel", 15);
    preferences.SetInt("MoneyCollectAmount", 14);
    StartRun(3);
    const IncomePopup& popup = *hud->_incomePopup;
    // The label names the level to be gained, 15 + 1 = 16. Closing the video early must grant
    // nothing and keep the snake held; declining releases it with the income still 14.
    EXPECT_EQ(popup.descLabel->GetText(), "Upgrade to Level 16");
    EXPECT_EQ(Use<GameBalance>().IncreasedIncome, 14);
    popup.getButton->onClick();
    publisher.CloseCard();
    RunSeconds(0.5F);
    EXPECT_FALSE(Snake().CanMove());
    popup.cancelButton->onClick();
    EXPECT_TRUE(Snake().CanMove());
    EXPECT_EQ(Use<GameBalance>().IncreasedIncome, 14);

    // The first video lifts the stored level from 15 to 16 and the income from 14 to 15; the
    // second reaches 17 and leaves the income at 15. The popup is read from hud again because
    // StartRun has rebuilt it.
    for (const int shownLevel : {16, 17}) {
        StartRun(3);
        hud->_incomePopup->getButton->onClick();
        WatchVideo();
        EXPECT_TRUE(Snake().CanMove());
        EXPECT_EQ(preferences.GetInt("IncreaseLevel"), shownLevel);
        EXPECT_EQ(Use<GameBalance>().IncreasedIncome, 15);
    }
}

TEST_F(HudTest, TheSettingsOpenedWhileTheOverlaySlidesBackStandWholeOnTheScreen) {
    StartRun(2);
    const Vec2 home = hud->_resourcesRoot->AnchoredPosition();
    const Vec2 settingsHome = hud->_settingsPanel->AnchoredPosition();
    GameManager::Instance()->ChangeGameState(GameState::SoldierMod);
    RunSeconds(0.4F);
    GameManager::Instance()->ChangeGameState(GameState::Runner);
    RunSeconds(0.1F);
    // Only 0.1 seconds of the return have passed. If the button were not yet on show, the click
    // would not test an opening in mid-slide, so the case stops here.
    ASSERT_TRUE(hud->_openSettingsButton->object.ActiveInHierarchy());
    hud->_openSettingsButton->onClick();
    RunSeconds(0.5F);
    EXPECT_THAT(hud->_settingsPanel->AnchoredPosition(), IsNear(settingsHome));
    EXPECT_THAT(hud->_resourcesRoot->AnchoredPosition(), IsNear(home)) << "the counters under the veil";
    const Rect veil = hud->_settingsPanel->ScreenRect();
    EXPECT_LE(veil.min.x, 0.5F);
    EXPECT_GE(veil.max.x, Screen::Size().x - 0.5F);
}

TEST_F(HudTest, TheOverlayLeavesForAMissionAndComesBack) {
    StartRun(2);
    const Vec2 home = hud->_resourcesRoot->AnchoredPosition();
    const Vec2 settingsHome = hud->_settingsPanel->AnchoredPosition();
    GameManager::Instance()->ChangeGameState(GameState::SoldierMod);
    RunSeconds(0.4F);
    // The left edge lies beyond the screen's width, so the whole counter block has left to the
    // right.
    EXPECT_GT(hud->_resourcesRoot->ScreenRect().min.x, Screen::Size().x);
    EXPECT_FALSE(hud->_missionLabelRoot->object.ActiveSelf());
    EXPECT_FALSE(hud->_openSettingsButton->object.ActiveSelf());

    GameManager::Instance()->ChangeGameState(GameState::Runner);
    RunSeconds(0.4F);
    EXPECT_THAT(hud->_resourcesRoot->AnchoredPosition(), IsNear(home));
    EXPECT_TRUE(hud->_missionLabelRoot->object.ActiveSelf());
    EXPECT_FALSE(hud->_settingsPanel->object.ActiveSelf()) << "it slid back closed";
    hud->_openSettingsButton->onClick();
    EXPECT_THAT(hud->_settingsPanel->AnchoredPosition(), IsNear(settingsHome));
    hud->_exitButton->onClick();
}

TEST_F(HudTest, PickupsCountAtOnceAndTheirIconsEndAtTheCounter) {
    Resources().IncreaseDiamond(40);
    StartRun(1);
    // All 70 pickups come within one frame, and the labels are read before any time passes: the
    // totals may not wait for the flying icons. The diamonds read 40 + 1 = 41.
    for (int i = 0; i < 70; ++i) {
        Resources().CollectMoney({0, 0, 10});
    }
    Resources().CollectDiamond({0, 0, 10});
    const DiamondScoreLabel& score = *FindFirst<DiamondScoreLabel>();
    EXPECT_EQ(score._moneyCountLabel->GetText(), std::to_string(Resources().TotalMoney()));
    EXPECT_EQ(score._diamondCountLabel->GetText(), "41");

    RunSeconds(0.8F);
    for (const Transform* icon : score.transform.Children()) {
        EXPECT_FALSE(icon->object.ActiveSelf());
    }
    // The icon is hidden by now but keeps its last position, which shows where its flight ended.
    EXPECT_THAT(score.transform.Child(0).Position(), IsNear(score._moneyMovePoint->Position(), 15));
}

} // namespace
} // namespace bw
