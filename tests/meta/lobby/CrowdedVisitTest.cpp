/*
 * Puts a whole crowded lobby visit through the scripted player: popups, the guided soldier pick, a
 * gift, the wheel, the gear screen and the tabs. After each overlay or detour the same check runs,
 * so whatever a screen borrowed, such as camera, light, resource bar or soldier model, must have
 * been given back. The steps build on one another in a single visit, and a fault left by one shows
 * up in the check that follows it.
 */
#include "content/meta/rewards/RewardsData.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/DirectionalLight.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "meta/base_building/BaseBuildingScreen.h"
#include "meta/events/GameEventsUI.h"
#include "meta/events/SkullBar.h"
#include "meta/lobby/LobbyScreenUI.h"
#include "meta/lobby/LobbyTest.h"
#include "meta/lobby/SoldierStandUI.h"
#include "meta/shell/BackgroundCanvas.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/shell/ResourceScreenUI.h"
#include "meta/soldiers/SoldierUpgradeScreenUI.h"
#include "meta/tutorials/NewSoldierUnlockedTutorial.h"
#include "meta/wheel/DailyWheelButton.h"
#include "playtest/RewardTurns.h"
#include "playtest/Scenario.h"
#include "run/results/LevelEndCanvas.h"

namespace bw {
namespace {

// One kind of game: the variant is booted as shorterLevels and the look as sagaMap.
struct Visit {
    int variant;
    int look;
};

/// A visit on which everything falls at once: the base's popup with a base to finish, a full skull bar, the second
/// soldier's notice and, where there are bonus levels, the first one's announcement.
class CrowdedVisitTest : public LobbyTest, public testing::WithParamInterface<Visit> {
protected:
    // Sets the scene in a fixed order: the light is noted before the lobby is entered, and the
    // save is filled before that too, so that the lobby finds everything due on arrival.
    void Arrive() {
        Boot({.game = {.seed = 1, .shorterLevels = GetParam().variant, .sagaMap = GetParam().look}});
        player->Frame();
        sunlight = The<DirectionalLight>().transform.Forward();
        const RewardsData& rewards = Use<RewardsData>();
        // Base 0 stands at its last stage, with just the stars that this stage costs, so spending
        // them finishes it.
        Save().SaveBaseBuildingData({0, BaseBuildingScreen::TotalStageCount - 1});
        Save().SaveStarResource(rewards.stageRequirements.back());
        Use<Preferences>().SetInt(LevelEndCanvas::SkullBarKey, rewards.skullThresholds.front());
        // Variant 1 meets its second soldier a level later than the others.
        EnterLobby(*player, rewards.events.front().unlockLevel + (GetParam().variant == 1 ? 1 : 0));
        player->Wait(1);
    }

    // A screen shows its scene when the live camera sits below it in the hierarchy; with no live
    // camera the answer is false.
    static bool ShowsSceneOf(const ScreenUI& screen) {
        const VirtualCamera* live = The<CameraBrain>().LiveCamera();
        return live && live->transform.IsUnder(screen.transform);
    }
    bool HasUsualLight() const { return glm::distance(The<DirectionalLight>().transform.Forward(), sunlight) < 1e-3F; }

    // Checks that the lobby is fully back: it is the only screen on show, play can be tapped, the
    // money label agrees with the save, and light and camera are the lobby's own. The overlay's
    // name goes into each failure message.
    void ExpectMainScreenAfter(const char* overlay) {
        SCOPED_TRACE(overlay);
        player->Wait(0.5F);
        EXPECT_TRUE(IsLobbyAtRest());
        EXPECT_THAT(FindAll<ScreenUI>(), testing::ElementsAre(&The<LobbyScreenUI>()));
        EXPECT_TRUE(Player::CanTap(The<LobbyScreenUI>().playButton));
        EXPECT_TRUE(The<ResourceScreenUI>().object.ActiveSelf());
        EXPECT_EQ(The<ResourceScreenUI>().moneyCountLabel->GetText(), std::to_string(Save().LoadMoneyAmount()));
        EXPECT_TRUE(HasUsualLight());
        EXPECT_TRUE(ShowsSceneOf(The<LobbyScreenUI>()));
        const Transform& stand = *The<SoldierStandUI>().soldierPosition;
        // Just one model may be active on the stand; a second would be left over from another
        // screen.
        EXPECT_EQ(std::ranges::count_if(stand.Children(), [](auto* model) { return model->object.ActiveSelf(); }), 1);
    }

    Vec3 sunlight;
};

TEST_P(CrowdedVisitTest, PopupsTakeTurnsAndEachGivesTheLobbyBack) {
    Arrive();
    const BaseBuildingScreen& bases = The<BaseBuildingScreen>();
    Tap(*bases._spendResourcesButton);
    player->WaitUntil("the base's chest", [this] { return WatchChest(*player); });
    player->Wait(0.5F);
    EXPECT_FALSE(The<ResourceScreenUI>().object.ActiveSelf()) << "back on the base";
    EXPECT_LT(The<BottomMenuUI>().rectTransform->ScreenRect().max.y, 0) << "the popup keeps the tab bar away";
    // The condition also acts: each call spends stars if it can, and the wait ends when nothing is
    // left to spend and the base is no longer a popup.
    player->WaitUntil("the popup's way out", [&] { return !SpendStars(*player) && !bases.isPopUp; });

    const NewSoldierUnlockedTutorial& notice = The<NewSoldierUnlockedTutorial>();
    // Only variant 0 announces a bonus level here. The soldier's notice has to wait until that
    // popup is turned down.
    if (GetParam().variant == 0) {
        player->Wait(1);
        EXPECT_FALSE(notice.infoPanelObj->ActiveSelf()) << "while the bonus level is announced";
        Tap(*The<GameEventsUI>().noButton);
    }
    Tap(*notice.tutorialStartButton);
    // The call itself takes the next step of the tutorial, so the loop needs no body and ends when
    // there is none left.
    while (FollowLobbyTutorial(*player)) {
    }
    ExpectMainScreenAfter("the guided pick");

    Tap(*The<SkullBar>().giftButton);
    ASSERT_TRUE(WatchChest(*player));
    ExpectMainScreenAfter("the skull gift");

    Tap(*The<DailyWheelButton>().button);
    Tap(*The<DailyWheel>()._exitButton);
    ExpectMainScreenAfter("the wheel");

    Tap(*The<SoldierStandUI>().gearsButton);
    Tap(*The<SoldierUpgradeScreenUI>().inventoryExitButton);
    ExpectMainScreenAfter("the gear");

    // The base brings its own camera and light and hides the resource bar, so the return to the
    // play tab below has three things to restore.
    Open(LobbyTab::Base);
    EXPECT_TRUE(ShowsSceneOf(bases));
    EXPECT_FALSE(HasUsualLight());
    EXPECT_FALSE(The<ResourceScreenUI>().object.ActiveSelf());
    Open(LobbyTab::Shop);
    const BackgroundCanvas& background = The<BackgroundCanvas>();
    // Both are needed for the backdrop to be seen: a disabled canvas draws nothing even if its
    // child is active.
    EXPECT_TRUE(background.object.Require<Canvas>().IsEnabled() && background._background->ActiveSelf());
    Open(LobbyTab::Play);
    ExpectMainScreenAfter("the base and the shop");
}

// Names the cases by variant alone, which works while each variant occurs once, as test names must
// be unique.
INSTANTIATE_TEST_SUITE_P(Lobbies, CrowdedVisitTest, testing::Values(Visit{0, 0}, Visit{1, 2}, Visit{2, 1}),
                         [](const auto& each) { return "Variant" + std::to_string(each.param.variant); });

} // namespace
} // namespace bw
