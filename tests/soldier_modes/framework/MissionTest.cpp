/*
 * Plays one drill mission on its own, without a gate, and checks what it reports and shows. Load
 * builds the level and the mission and begins to record outcomes; Play goes on through the start
 * calls, so a test uses Load alone when it needs a mission that has not begun. Wins and losses go
 * into one list in the order they are raised, so a single comparison checks both their kind and
 * their number. Whatever moves or fades is read after some frames or seconds have passed.
 */
#include "content/soldier_modes/framework/MissionKit.h"
#include "core/flow/GameManager.h"
#include "core/soldiers/Soldier.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "soldier_modes/framework/DrillMission.h"
#include "soldier_modes/framework/aiming/SniperControllerGlobalEvents.h"
#include "soldier_modes/framework/damage/EnemyRagdoll.h"
#include "soldier_modes/framework/hud/ModCoreCanvasController.h"
#include "soldier_modes/framework/hud/ProgressionImageView.h"
#include "soldier_modes/framework/mission/WeightedIntegerSelector.h"
#include "soldier_modes/framework/tutorial/SoldierTutorialCanvas.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MissionTest : public DrillTest {
protected:
    // The subscriptions belong to the mission that was just created, so they are made anew on each
    // load. The list is cleared too, and a test that plays several missions sees the outcomes of
    // the newest one.
    void Load() {
        LoadLevel(BuildTutorialOverlay);
        Instantiate(SoldierOf(Type).soldierModeController);
        RunFrames(3);
        outcomes.clear();
        Mission().OnObjectiveAccomplished.Subscribe(&owner, [this](float health) { outcomes.push_back(health); });
        Mission().OnObjectiveFailed.Subscribe(&owner, [this] { outcomes.push_back(Failed); });
    }

    // Keeps the order of a real start: preparation first, then the mission's camera, then the mode
    // itself.
    void Play() {
        Load();
        Mission().OnBeforeModeStart();
        Mission().ModeCam->object.SetActive(true);
        Mission().OnModeStart();
        RunFrames();
    }

    // Takes the position as a share of the screen, so {0.5, 0.5} is the middle at any resolution.
    // The frames that follow let the controller react before the caller checks it.
    void Touch(Pointer::Action action, Vec2 share) {
        Use<Pointer>().Push(action, share * Screen::Size());
        RunFrames();
    }

    static DrillController& Controller() { return Mission().object.Require<DrillController>(); }
    static ModCoreCanvasController& Hud() { return *Mission()._modCoreCanvasController; }
    static int BulletIcons() { return std::ssize(Hud().bulletLayoutTransform->object.GetAllInChildren<UiImage>()); }

    // A win records the share of health left, so a negative number cannot be mistaken for one.
    static constexpr float Failed = -1;
    std::vector<float> outcomes;
};

TEST_F(MissionTest, MapsTakeTurnsAndOnlyAWonMissionMovesOn) {
    // Index 5 has to land on sniper_3 and index 6 on sniper_1, which fits three maps in turn: 5
    // mod 3 is 2 and 6 mod 3 is 0.
    for (int i = 0; i < 5; ++i) {
        Save().IncreaseSoldierModMapIndex(Type);
    }
    Play();
    EXPECT_EQ(Mission().SpawnedModMap->ChapterName, "maps/sniper_3");
    // The mission is lost but the level is won, and the count must stay at 5. Winning the level is
    // not enough to move on to the next map.
    SetHealthShare(0);
    GameManager::OnGameWin();
    EXPECT_EQ(Save().GetSoldierModMapCount(Type), 5);

    Play();
    KillAll();
    GameManager::OnGameWin();
    // Load without Play shows that the next map is already spawned but stays inactive until the
    // mission starts.
    Load();
    EXPECT_EQ(Mission().SpawnedModMap->ChapterName, "maps/sniper_1");
    EXPECT_FALSE(Mission().SpawnedModMap->object.ActiveSelf());
}

TEST_F(MissionTest, TheLastDeathWinsOnceWithTheHealthLeftAndPaysCards) {
    Save().SaveSoldierLevel(Type, 7);
    Play();
    EXPECT_EQ(Data().MaxHealth.Get(), SoldierOf(Type).soldierStats[0].health);
    EXPECT_TRUE(Data().EquippedWeapon);

    EnemyController& first = *Mission().SpawnedModMap->AliveEnemies()[0];
    // The same enemy reports its death twice. If both counted, the two enemies would read as 2/2
    // and the mission would be won with one still alive.
    first.OnControllerDisabled(first);
    first.OnControllerDisabled(first);
    EXPECT_TRUE(Shows("1/2"));
    EXPECT_THAT(outcomes, ElementsAre());

    SetHealthShare(0.4F);
    KillAll();
    EXPECT_THAT(outcomes, ElementsAre(testing::FloatEq(0.4F)));
    EXPECT_GT(Save().LoadSoldierCardAmount(Type), 0);
    EXPECT_FALSE(Hud().object.ActiveInHierarchy());
}

TEST_F(MissionTest, DamageCountsOnlyDuringPlayAndFailsItOnce) {
    Load();
    // The mission is loaded but not started, so even a deadly hit must leave no outcome.
    SniperControllerGlobalEvents::OnPlayerTakeDamage({}, 9999);
    EXPECT_THAT(outcomes, ElementsAre());

    Play();
    // A quarter of the full health leaves 1 - 1/4 = 0.75 of the bar, which is given 0.4 seconds to
    // get there.
    SniperControllerGlobalEvents::OnPlayerTakeDamage({}, Data().MaxHealth.Get() / 4);
    RunSeconds(0.4F);
    EXPECT_NEAR(Hud().healthBarImage->fillAmount, 0.75F, 1e-3F);
    SniperControllerGlobalEvents::OnPlayerTakeDamage({}, 9999);
    // Health is pushed below zero a second time after the defeat, which must not report another
    // one.
    SetHealthShare(-2);
    EXPECT_THAT(outcomes, ElementsAre(Failed));
}

TEST_F(MissionTest, AMapThatCannotBeLoadedFailsTheMissionWhenItStarts) {
    // An empty template under the map's name makes the load fail. The mission has to report that
    // as a defeat once it is started, or whoever waits for its outcome would wait forever.
    Use<Scenes>().RegisterTemplate("maps/sniper_1", {});
    Play();
    RunFrames();
    EXPECT_THAT(outcomes, ElementsAre(Failed));
    EXPECT_FALSE(Controller().IsModeActive());
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("maps/sniper_1")));
}

TEST_F(MissionTest, BrokenMapFilesAreRefused) {
    EXPECT_THROW(InstallMission(Type, {}, {}, [](const DataNode&) { return MapPlan{}; }), DataError);
    // Each text has to be refused on its own. The yaw range, for example, runs from 30 down to
    // -30, so its lower end lies above its upper one.
    for (const char* text : {"surroundings = 'moon'", "aim = { yaw = [30, -30] }", "barrel = [{ radius = 3 }]",
                             "building = [{ at = [0, 0, 0], chunks = [2, 2] }]"}) {
        EXPECT_THROW(ReadMapPlace(ParseData(text)), DataError) << text;
    }
}

TEST_F(MissionTest, DraggingTurnsTheViewWithinItsLimitsAndTheEdgeKeepsItTurning) {
    Play();
    // Gives yaw and pitch as signed degrees. The pitch is measured towards zero, which makes
    // upwards positive: a stored x of 355 reads as 5.
    const auto turn = [] {
        const Vec3 angles = Controller()._camRotation->LocalEulerAngles();
        return Vec2(DeltaAngle(0, angles.y), DeltaAngle(angles.x, 0));
    };
    Touch(Pointer::Action::Press, {0.5F, 0.5F});
    // On a 9:16 screen a tenth of the width is 0.1 * 9 / 16 of the height. The drag is thus twice
    // as long sideways as upwards in pixels, and the view turns 10 and 5 degrees.
    Touch(Pointer::Action::Move, {0.7F, 0.5F + 0.1F * 9 / 16});
    EXPECT_THAT(turn(), IsNear(Vec2(10, 5), 0.01F));

    // The finger now rests close to the right edge. With no further movement the view must gain
    // _rotationAssist in each of the ten frames, until the clamp stops it.
    Touch(Pointer::Action::Move, {0.98F, 0.5F});
    const float reached = turn().x;
    RunFrames(10);
    EXPECT_NEAR(turn().x, reached + 10 * Controller()._rotationAssist, 0.01F);
    RunSeconds(2);
    EXPECT_NEAR(turn().x, Controller()._zoomSettings.CamRotationClampEulerMax.y, 0.01F);
    EXPECT_THAT(Controller().AimingRay().direction, IsNear(Controller()._camRotation->Forward(), 0.01F));
}

TEST_F(MissionTest, TheIndicatorTurnsItsBackOnTheShooterAndFades) {
    Play();
    const UiImage& indicator = *Controller()._damageTakeIndicator;
    for (const Vec3& side : {Axis::Right, -Axis::Right, Axis::Up}) {
        // The shooter stands 9 units to one side and 40 ahead in camera space. Only the sideways
        // part may decide the angle, and the indicator must have turned by the time the call
        // returns.
        Controller().TakeDamage(Camera::Main()->transform.TransformPoint(side * 9.0F + Vec3(0, 0, 40)), 1);
        EXPECT_THAT(indicator.transform.Up(), IsNear(-side, 0.01F));
    }
    RunSeconds(0.2F);
    EXPECT_GT(indicator.color.a, 0.9F);
    RunSeconds(0.7F);
    EXPECT_EQ(indicator.color.a, 0);
}

TEST_F(MissionTest, TheLastBulletStartsAReloadThatTheHudShows) {
    // The mission starts with 12 bullets and needs 1.5 seconds to reload once the lead-in is over.
    SoldierOf(Type).SetStats(100, 1.5F, 12, 100);
    Play();
    for (int left = 12; left > 0; --left) {
        EXPECT_EQ(BulletIcons(), left);
        Controller().ReduceMagazine();
    }
    // The checks fall 0.1 seconds before the lead-in ends, then 1.4 and 1.6 seconds after it, on
    // both sides of the reload's 1.5 seconds.
    RunSeconds(AimingController::ReloadLeadIn - 0.1F);
    EXPECT_FALSE(Shows("RELOADING"));
    RunSeconds(1.5F);
    EXPECT_TRUE(Shows("RELOADING") && Controller().IsReloading());
    RunSeconds(0.2F);
    EXPECT_FALSE(Shows("RELOADING") || Controller().IsReloading());
    EXPECT_EQ(BulletIcons(), 12);

    // One bullet more than before switches the HUD from icons to a number. The size of the
    // magazine decides this, not what is left in it: 12 bullets remain after the shot, and still
    // no icon is drawn.
    SoldierOf(Type).SetStats(100, 1.5F, 13, 100);
    Play();
    Controller().ReduceMagazine();
    EXPECT_EQ(BulletIcons(), 0);
    EXPECT_TRUE(Shows("x12"));
}

TEST_F(MissionTest, TheProgressionStripIsHiddenInPlayAndEachMarkerLooksItsPart) {
    using enum ProgressionImageView::ViewType;
    Play();
    EXPECT_FALSE(Hud()._mapProgressionParent->ActiveSelf());

    // The strip is inactive during play, so the search has to include inactive objects.
    const auto markers = Hud()._mapProgressionParent->GetAllInChildren<ProgressionImageView>(true);
    ASSERT_EQ(markers.size(), 3U);
    markers[0]->SetViewType(Previous);
    markers[1]->SetViewType(Current);
    markers[2]->SetViewType(Boss);
    RunSeconds(0.4F);
    EXPECT_EQ(markers[0]->_mainImage->color, markers[0]->_completedColor);
    EXPECT_NEAR(markers[1]->transform.LocalScale().x, 1.2F, 0.02F);
    EXPECT_EQ(markers[2]->_mainImage->sprite, markers[2]->_nextLevelSprite);
    EXPECT_TRUE(markers[2]->_bossIcon->ActiveSelf());
}

TEST_F(MissionTest, TheTutorialRunsUntilTwoWinsAndNeverOutlastsItsMission) {
    const auto isShown = [] { return SoldierTutorialCanvas::Instance()->_tapToAimText->object.ActiveSelf(); };
    // The defeat comes first and must not count, so the tutorial still shows in the two missions
    // after it and is gone in the fourth.
    for (const bool wins : {false, true, true}) {
        Play();
        EXPECT_TRUE(isShown());
        wins ? KillAll() : SetHealthShare(0);
        // Leaving the scope after the outcome must not bring the hint back.
        Controller().OnStopScoping();
        EXPECT_FALSE(isShown());
    }
    Play();
    EXPECT_FALSE(isShown());
}

TEST_F(MissionTest, ATargetIconMarksAnEnemyOnlyWhileItIsAliveAndInSight) {
    Play();
    auto& overlay = *SoldierTutorialCanvas::Instance();
    const auto enemies = Mission().object.GetAllInChildren<EnemyHealth>();
    // The targets are handed over once. The icons have to follow cover and deaths by themselves in
    // the frames that marks() runs.
    overlay.SetTargetIconPositionFromWorld(enemies, MissionMasks::Limbs);
    const auto marks = [&] {
        RunFrames(3);
        return std::pair(overlay._targetIcons[0]->object.ActiveSelf(), overlay._targetIcons[1]->object.ActiveSelf());
    };
    EXPECT_EQ(marks(), std::pair(true, true));
    // The box spans x from -8 to -2 in the mission's space, which blocks the view of the first
    // enemy and leaves the second one in sight.
    Mission().object.AddChild("Cover", {-5, 5, 35}).Add<BoxCollider>(Vec3(6, 10, 1));
    EXPECT_EQ(marks(), std::pair(false, true));
    enemies[1]->Execute();
    EXPECT_EQ(marks(), std::pair(false, false));
}

TEST_F(MissionTest, WeightsDecideHowOftenAValueIsDrawn) {
    // Each pair is a value and its weight. The weights add up to 4, so 2 is due in a quarter of
    // 1000 draws, about 250, and 7 with its weight of 0 must not come up. The margin of 50 is over
    // three standard deviations, which are about 14.
    const WeightedIntegerSelector selector{{{2, 1}, {7, 0}, {3, 3}}};
    std::map<int, int> draws;
    for (int i = 0; i < 1000; ++i) {
        ++draws[selector.SelectRandomInteger()];
    }
    EXPECT_NEAR(draws[2], 250, 50);
    EXPECT_EQ(draws[2] + draws[3], 1000);

    // With a total weight of 0 there is nothing to draw, so the selector falls back to 0 and logs
    // an error.
    EXPECT_EQ(WeightedIntegerSelector({{{5, 0}}}).SelectRandomInteger(), 0);
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("Failed to select a random integer!"));
}

} // namespace
} // namespace bw
