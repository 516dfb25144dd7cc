/*
 * Starts the development scenes and plays them through a simulated player, from the test missions
 * to the variant selector, the lobby and the aiming prototype. The player is a fixture member, so
 * it exists before a test body calls a start function. The helpers wait on conditions such as a
 * button, a scene index or a running mission, because loading takes a varying number of frames.
 * Load counts taken beforehand tell a new scene from the one already there.
 */
#include "content/devtools/DevStarts.h"

#include "core/levels/LevelManager.h"
#include "core/save/SaveManager.h"
#include "core/soldiers/SoldiersHolder.h"
#include "devtools/prototypes/NavyController.h"
#include "devtools/startup/SceneTimer.h"
#include "devtools/test_scene/GodMod.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiImage.h"
#include "playtest/MissionTurns.h"
#include "playtest/Player.h"
#include "playtest/Scenario.h"
#include "soldier_modes/framework/aiming/InteractableButton.h"
#include "soldier_modes/framework/mission/ModMap.h"
#include "soldier_modes/framework/mission/SoldierModData.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

class DevStartsTest : public testing::Test {
protected:
    static SaveManager& Save() { return *SaveManager::Instance(); }

    SoldierModeController& RunToMission() {
        PlayUntil(player, "the mission", [] {
            // Looked up afresh on each check, since the mission may not exist yet or may belong to
            // a scene that is being replaced.
            const auto* mission = FindFirst<SoldierModeController>();
            return mission && mission->IsPlaying();
        });
        return *FindFirst<SoldierModeController>();
    }

    void TapButton(const std::string& name) {
        // The button may appear some frames later, so it is awaited before the tap dereferences
        // it.
        player.WaitUntil(name, [&] { return Player::FindButton(name) != nullptr; });
        player.Tap(*Player::FindButton(name));
    }

    void WaitForScene(int index) {
        player.WaitUntil("the scene", [index] { return Use<Scenes>().CurrentIndex() == index; });
        // One more frame after the index changes gives the new scene's objects a chance to run
        // before they are read.
        player.Frame();
    }

    Player player{{}};
};

TEST_F(DevStartsTest, AWonTestMissionReloadsWithTheNextMap) {
    constexpr SoldierType Tested = SoldierType::Sniper;
    std::vector<std::string> mapsLoaded;
    const auto& addresses = Use<SoldiersHolder>().MapAddresses(Tested);
    for (const std::string& address : addresses) {
        // The original builder is copied into the lambda before the new one is registered under
        // the same address. Looking it up inside the lambda would find the lambda itself and
        // recurse. This must precede StartInTestScene, or the first map would go unrecorded.
        Use<Scenes>().RegisterTemplate(address, [&, build = Use<Scenes>().FindTemplate(address)](SceneObject& root) {
            mapsLoaded.push_back(address);
            build(root);
        });
    }
    StartInTestScene(Tested);

    SoldierModeController& mission = RunToMission();
    const int buttons = Save().LoadButtonResource();
    // Taken before the mission is finished, so that the reload shows up as a higher count.
    const int loads = Use<Scenes>().LoadCount();
    EXPECT_EQ(Save().GetSoldierLevel(Tested), 45);
    EXPECT_EQ(Use<SoldiersHolder>().Get(Tested).soldierLevel, 45);
    double wonAt = 0;
    Object listener;
    mission.OnObjectiveAccomplished.Subscribe(&listener, [&] { wonAt = player.Seconds(); });
    ASSERT_EQ(FinishMission(player, mission).outcome, MissionReport::Outcome::Won);

    player.WaitUntil("the reload", [&] { return Use<Scenes>().LoadCount() > loads; });
    // The reload follows the win by two seconds, measured from the moment the objective event was
    // raised.
    EXPECT_NEAR(player.Seconds() - wonAt, 2, 0.1);
    EXPECT_EQ(Use<Scenes>().CurrentIndex(), 2);
    RunToMission();
    EXPECT_THAT(mapsLoaded, testing::ElementsAre(addresses[0], addresses[1]));
    EXPECT_EQ(FindFirst<GodMod>()->_soldierLevel->GetText(), "1");
    EXPECT_EQ(Save().LoadButtonResource(), buttons + 500);

    TapButton("RESET");
    RunToMission();
    // RESET loads the second map again: the map moves on after a win, not on a reload as such.
    EXPECT_THAT(mapsLoaded, testing::ElementsAre(addresses[0], addresses[1], addresses[1]));
}

TEST_F(DevStartsTest, ALostTestMissionRunsOnToTheFinishAndComesRoundWithTheSameMap) {
    StartInTestScene(SoldierType::Tank);
    // Emptying the health directly loses the mission at once, without waiting for enemies to do
    // it.
    RunToMission()._soldierModData->InGameHealth.Set(0);
    const int loads = Use<Scenes>().LoadCount();
    PlayUntil(player, "the next scene", [&] { return Use<Scenes>().LoadCount() > loads; });
    EXPECT_EQ(RunToMission().SoldierType, SoldierType::Tank);
    // The map count is still 0, so the loss did not use up the map.
    EXPECT_EQ(Save().GetSoldierModMapCount(SoldierType::Tank), 0);
}

TEST_F(DevStartsTest, TheSelectorAppliesItsVariantAndTheTimerStopsAtTheFirstLevel) {
    StartAtVariantSelector();
    player.Frame();
    Save().SaveLevelIndexData(2);
    TapButton("VARIANT 1");
    WaitForScene(SceneManagement::MainMenuIndexShortLevel);
    const LevelManager& levels = *LevelManager::Instance();
    EXPECT_EQ(levels.SelectedVariant, LevelManager::ABVariant::Variant1);
    EXPECT_EQ(Use<SoldiersHolder>().Get(levels.GetSoldierPlayingOrder()[1]).unlockAt, 6);

    // This reference is used across the scene changes below, so the timer has to outlive the scene
    // it started in.
    Text& timer = *FindFirst<SceneTimer>()->_timerText;
    EXPECT_EQ(timer.GetText(), "...");
    SceneManagementEvents::OnPlayButtonPressed();
    WaitForScene(SceneManagement::RunnerLevelIndex);
    const std::string measured = timer.GetText();
    EXPECT_THAT(measured, testing::MatchesRegex("[0-9]+"));
    // Restarting the level must not start a new measurement, so the text is compared with the copy
    // taken above.
    SceneManagementEvents::OnRestartLevelButtonPressed();
    player.Wait(0.1F);
    EXPECT_EQ(timer.GetText(), measured);
}

TEST_F(DevStartsTest, TheLobbyOpensOnAFreshSaveAndLeadsToALevel) {
    StartInLobby();
    WaitForScene(SceneManagement::MainMenuIndex);
    EXPECT_LT(player.Seconds(), 1.5);
    PlayUntil(
        player, "a level", [] { return Use<Scenes>().CurrentIndex() == SceneManagement::RunnerLevelIndex; }, 60);
}

TEST_F(DevStartsTest, TheAimDriftsTheWayTheFingerIsHeld) {
    StartInAimingPrototype();
    player.Wait(0.1F);
    const NavyController& navy = *FindFirst<NavyController>();
    const Transform& aim = *navy._aimingTransform;
    const auto& image = navy._startAimingButton->object.Require<UiImage>();
    const Vec2 button = image.transform.Position();

    player.Press(button);
    player.Wait(0.5F);
    // A finger resting where it was pressed gives no offset and so no drift, though the button has
    // already faded out.
    EXPECT_THAT(aim.Position(), IsNear(Vec3(0)));
    EXPECT_EQ(image.color.a, 0);

    player.MoveTo(button + Vec2(100, 50));
    const Vec3 before = aim.Position();
    player.Wait(1);
    // The finger's offset sets a speed, with its axes swapped: 100 along x moves the aim down z,
    // and 50 along y moves it up x. In one second that is about (11.1, 0, -22.2).
    EXPECT_THAT(aim.Position() - before, IsNear(Vec3(50, 0, -100) * (120.0F / 540), 0.5F));

    player.Release();
    const Vec3 left = aim.Position();
    player.Tap(button);
    // This drag begins 400 away from the button, so it must not steer the aim.
    player.Drag(button + Vec2(0, 400), button + Vec2(100, 400));
    EXPECT_THAT(aim.Position(), IsNear(left));
    EXPECT_EQ(image.color.a, 1) << "a quick tap must not leave the button faded";
}

} // namespace
} // namespace bw
