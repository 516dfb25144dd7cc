/*
 * Plays the hold-to-fire missions in real time through a simulated finger, not by calling the
 * controller. Enter starts a mission and picks up its gun and data; Hold and ShootAt then press,
 * steer and release, and the tests read shots from the magazine. The first ones settle when a shot
 * leaves, the later ones follow runners, a shielded brute and the gunship's flight.
 */
#include "content/art/figure/Figure.h"
#include "core/equipment/SoldierItem.h"
#include "core/soldiers/SoldiersHolder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/PathComponent.h"
#include "playtest/MissionAiming.h"
#include "playtest/MissionTurns.h"
#include "playtest/Player.h"
#include "soldier_modes/auto_rifler/AutoRiflerMap.h"
#include "soldier_modes/auto_rifler/SpawnableEnemy.h"
#include "soldier_modes/framework/aiming/SniperControllerGlobalEvents.h"
#include "soldier_modes/framework/mission/SoldierModData.h"
#include "soldier_modes/war_hawk/WarhawkModController.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

/// Plays a real mission through the finger.
class HoldToFireTest : public testing::Test {
protected:
    // The wait lets the mission settle before a test touches the screen.
    void Enter(SoldierType type, int map = 0) {
        mission = EnterMission(player, type, map);
        gun = mission->object.Require<HoldToFireController>();
        data = gun->_sniperModData;
        player.Wait(1.5F);
    }

    // Counts the shots since the last reload, as a full magazine brings it back to 0.
    int Fired() const { return data->MagazineSize.Get() - data->InGameMagazine.Get(); }
    // Leaves the finger down, so a caller can keep firing and must release it itself.
    void Hold(float seconds) {
        PressAimButton(player, *gun);
        player.Wait(seconds);
    }
    /// Lines up on the bare screen, and then fires once.
    void ShootAt(Vec3 point) {
        player.Release();
        player.Press(Screen::Size() * 0.5F);
        for (int i = 0; i < 40; ++i) {
            SteerAim(player, *gun, point, gun->_zoomSettings.RotationSensitivity);
        }
        const int before = Fired();
        PressAimButton(player, *gun);
        // A short tap fires nothing, so the finger stays down until the magazine shows the shot.
        player.WaitUntil("a shot", [&] { return Fired() > before; });
        player.Release();
    }

    Player player{{}};
    Ref<SoldierModeController> mission;
    Ref<HoldToFireController> gun;
    Ref<SniperModData> data;
    Object owner;
};

TEST_F(HoldToFireTest, ATapFiresNothingAndAHoldFiresAtOnceThenOnATimerThatOutlastsARelease) {
    Enter(SoldierType::ShotgunShooter);
    Hold(0.2F);
    player.Release();
    player.Wait(0.5F);
    EXPECT_EQ(Fired(), 0);

    Hold(0.35F);
    EXPECT_EQ(Fired(), 1);
    // After 1.6 delays the second shot is out and 0.6 of the next delay has passed. The timer
    // stands still while the button is up, so the new hold needs just the missing 0.4 for the
    // third shot.
    player.Wait(gun->_attackDelay * 1.6F);
    EXPECT_EQ(Fired(), 2);
    player.Release();
    player.Wait(1);
    Hold(0.35F);
    EXPECT_EQ(Fired(), 2);
    player.Wait(gun->_attackDelay * 0.4F);
    EXPECT_EQ(Fired(), 3);
}

TEST_F(HoldToFireTest, AButtonHeldThroughTheReloadMustBePressedAgain) {
    Enter(SoldierType::AutoRifler);
    // Presses without waiting, and the finger then stays down through the whole magazine and the
    // reload.
    Hold(0);
    player.WaitUntil("an empty magazine", [&] { return data->InGameMagazine.Get() == 0; });
    player.Wait(AimingController::ReloadLeadIn + data->ReloadSpeed.Get() + 0.5F);
    // The magazine is full again and the old press is still held, but it must not fire.
    EXPECT_EQ(Fired(), 0);
    Hold(0.5F);
    EXPECT_GT(Fired(), 0);
}

TEST_F(HoldToFireTest, RunnersWaitForTheStartHoweverLongItTakes) {
    Enter(SoldierType::AutoRifler);
    // A second copy that the gate shows but never starts, as while its offer is open.
    auto& waiting = Instantiate(Use<SoldiersHolder>().Get(SoldierType::AutoRifler).soldierModeController);
    player.Wait(0.2F);
    // Prepares the mission but leaves out OnModeStart, so no runner may appear or be lost in the
    // eight seconds that follow.
    waiting.OnBeforeModeStart();
    const std::size_t runners = waiting.SpawnedModMap->AliveEnemies().size();
    player.Wait(8);
    EXPECT_GT(runners, 0U);
    EXPECT_EQ(waiting.SpawnedModMap->AliveEnemies().size(), runners);
    EXPECT_EQ(waiting.object.GetInChildren<SpawnableEnemy>(), nullptr);
}

TEST_F(HoldToFireTest, EveryRunnerThatArrivesCostsTenButTheLastWinsTheMissionFirst) {
    Enter(SoldierType::AutoRifler);
    const auto runners = static_cast<float>(mission->SpawnedModMap->AliveEnemies().size());
    // Enough health for all arrivals but the last. With 4 runners it is 35: three cost 30, and the
    // fourth must win the mission with 5 left instead of taking ten more and losing it.
    data->InGameHealth.Set(10 * runners - 5);
    const auto& map = mission->SpawnedModMap->object.Require<AutoRiflerMap>();
    player.WaitUntil("the outcome", [&] { return !mission->IsPlaying(); });
    EXPECT_TRUE(map.AliveEnemies().empty());
    EXPECT_EQ(data->InGameHealth.Get(), 5);
    EXPECT_FALSE(map.spawnerTransform->object.ActiveSelf());
}

TEST_F(HoldToFireTest, EveryShotgunBlastAlertsAndItTakesABrutesShieldBeforeItsHead) {
    Enter(SoldierType::ShotgunShooter, 2);
    int alerts = 0;
    SniperControllerGlobalEvents::OnBulletContact.Subscribe(&owner, [&] { ++alerts; });
    const SceneObject& brute = mission->SpawnedModMap->AliveEnemies().front()->object;
    const auto& health = brute.Require<EnemyHealth>();
    const SceneObject& shield = *brute.Find("Shield");
    // Aimed at a point in the mission's space and not at the brute, and it still has to raise the
    // event, once.
    ShootAt(mission->transform.TransformPoint({-8, 22, 60}));
    EXPECT_EQ(alerts, 1);

    // The points are in the shield's and then the head's own space. The first blast breaks the
    // shield and leaves the brute alive, which opens the head to the next one.
    ShootAt(shield.transform.TransformPoint({0, 0.4F, 0}));
    EXPECT_FALSE(shield.Find("Part")->ActiveSelf());
    EXPECT_FALSE(health.IsDead());
    const MeshRenderer& head = *brute.Require<FigureRig>().parts[FigureJoint::Head];
    ShootAt(head.transform.TransformPoint({0, 0.8F, 0}));
    EXPECT_FALSE(head.object.ActiveSelf());
    EXPECT_TRUE(health.IsDead());
}

TEST_F(HoldToFireTest, TheGunshipJoinsItsPathAndCirclesFacingTheMiddle) {
    Enter(SoldierType::WarHawk);
    const auto& map = mission->SpawnedModMap->object.Require<WarhawkMap>();
    const auto& gunner = mission->object.Require<WarhawkController>();
    const Transform& gunship = *gunner._helicopterRoot;
    EXPECT_FALSE(gunner._farSprites.front()->ActiveSelf());

    player.Wait(3);
    // The gunship has had time to fly in, so the distance covered after this belongs to its
    // circling.
    const Vec3 entry = gunship.Position();
    player.Wait(10);
    EXPECT_GT(glm::distance(gunship.Position(), entry), 60);
    EXPECT_LT(glm::distance(gunship.Position(), map._path->ClosestPoint(gunship.Position())), 0.1F);
    EXPECT_LT(Angle(gunship.Forward(), map._path->transform.Position() - gunship.Position()), 2);
    EXPECT_TRUE(gunner._farSprites.front()->ActiveSelf());
    EXPECT_TRUE(map.RockWalls->ActiveSelf());
}

TEST_F(HoldToFireTest, TheGunshipsBarrelsSpinUpAndItsFirstShellTakesAWholeDelay) {
    Enter(SoldierType::WarHawk);
    const Transform& barrels = data->EquippedWeapon->transform.Child(1);
    // Measures over a tenth of a second because an angle between two rotations cannot exceed 180.
    // At 720 degrees per second that is a turn of 72, which is still read correctly.
    const auto degreesPerSecond = [&] {
        const Quat before = barrels.LocalRotation();
        player.Wait(0.1F);
        return Angle(before, barrels.LocalRotation()) / 0.1F;
    };
    EXPECT_NEAR(degreesPerSecond(), 200, 40);
    // The hold has to be recognised first, which takes more than 0.2 seconds, and a whole delay
    // follows. After this hold and the measurement the button has been down for the delay plus
    // 0.2, just too short for a shell; 0.2 more brings it.
    Hold(0.1F + gun->_attackDelay);
    EXPECT_NEAR(degreesPerSecond(), 720, 130);
    EXPECT_EQ(Fired(), 0);
    player.Wait(0.2F);
    EXPECT_EQ(Fired(), 1);
}

} // namespace

} // namespace bw
