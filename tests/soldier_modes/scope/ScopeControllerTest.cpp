/*
 * Plays real missions through a simulated finger and reads the scope's private state to check
 * aiming, firing, closing and reloading. The fixture enters a giant-killer mission, turns the view
 * to open sky and counts openings and closings, so each test starts settled with a known magazine.
 * A press zooms in, the release fires, and the tests then step time to just before and just after
 * the moment something should happen. The last test works without the fixture and compares where a
 * shot first appears on screens of different shapes.
 */
#include "soldier_modes/scope/ScopeController.h"

#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "playtest/MissionAiming.h"
#include "playtest/MissionTurns.h"
#include "playtest/Player.h"
#include "soldier_modes/framework/damage/SoldierBullet.h"
#include "soldier_modes/framework/mission/SoldierModData.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace bw {
namespace {

/// Through the finger, among giants: they neither shoot back nor die of shots at the sky.
class ScopeControllerTest : public testing::Test {
protected:
    ScopeControllerTest() {
        player.Wait(1);
        LookTowards(player, scope, mission.transform.TransformPoint({40, 50, 100}));
        scope.OnStartScoping.Subscribe(&owner, [this] { ++opened; });
        scope.OnStopScoping.Subscribe(&owner, [this] { ++closed; });
    }

    void HoldAndRelease(float seconds) {
        PressAimButton(player, scope);
        player.Wait(seconds);
        player.Release();
    }
    int Bullets() const { return scope._sniperModData->InGameMagazine.Get(); }
    float FieldOfView() const { return scope.VCam->lens.fieldOfView; }

    Player player{{}};
    SoldierModeController& mission = EnterMission(player, SoldierType::GiantKiller, 0);
    ScopeController& scope = mission.object.Require<ScopeController>();
    // Filled by calling Bullets(), which reads `scope`, which in turn comes from `mission` and
    // `player`. Members are initialised in the order of declaration, so these four must keep
    // theirs.
    const int magazine = Bullets();
    Object owner;
    int opened = 0;
    int closed = 0;
};

// The finger goes down and travels while the mode is off, then lies still once it is on. If the
// mode took up the earlier travel as its first move, the view would jump away from `before`.
TEST_F(ScopeControllerTest, AFingerAlreadyDownWhenPlayBeginsTurnsTheViewOnlyByItsOwnMoves) {
    scope.DeactivateMode();
    player.Press({60, 700});
    player.Glide({480, 200}, 0.2F);
    const Vec3 before = scope._camRotation->LocalEulerAngles();
    scope.ActivateMode();
    player.Wait(0.2F);
    EXPECT_LT(glm::distance(scope._camRotation->LocalEulerAngles(), before), 0.01F);
}

TEST_F(ScopeControllerTest, HoldingZoomsInAndAimsAndLettingGoFiresAndClosesASecondLater) {
    const Vec3 rest = scope.VCam->transform.LocalPosition();
    const float yaw = scope._camRotation->LocalEulerAngles().y;
    PressAimButton(player, scope);
    player.Wait(0.4F);
    EXPECT_EQ(FieldOfView(), scope._zoomSettings.ZoomFov);
    EXPECT_NEAR(glm::distance(scope.VCam->transform.LocalPosition(), rest), scope._zoomSettings.ZoomLocalOffset, 1);
    EXPECT_FALSE(scope._crossHair->ActiveSelf());
    // The yaw was read before the press, so the expected turn covers the drag alone: a view that
    // swung while zooming in would fail here too. A drag to the left has to lower the yaw.
    player.Glide(player.Finger() - Vec2(54, 0), 0.2F);
    EXPECT_NEAR(scope._camRotation->LocalEulerAngles().y - yaw, -scope._zoomSettings.AimingSensitivity / 600, 0.1F);
    EXPECT_EQ(Bullets(), magazine);

    player.Release();
    EXPECT_EQ(Bullets(), magazine - 1);
    // The two waits bracket the closing: it must come later than 0.9 seconds after the release and
    // no later than about 1.1.
    player.Wait(0.9F);
    EXPECT_EQ(closed, 0);
    player.Wait(0.2F);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(FieldOfView(), 60);
    EXPECT_EQ(scope.VCam->transform.LocalPosition(), rest);
    EXPECT_FALSE(scope._scopeImage->object.ActiveSelf());
}

TEST_F(ScopeControllerTest, APressAfterAShotKeepsTheScopeOpenAndAReleaseInTheCooldownDoesNotFire) {
    HoldAndRelease(0.4F);
    // This press follows the first release at once, before the scope has closed, and ends 0.1
    // seconds later, too soon for another shot. The 2 seconds after it would show a closing that
    // was merely postponed.
    HoldAndRelease(0.1F);
    player.Wait(2);
    EXPECT_EQ(Bullets(), magazine - 1);
    EXPECT_EQ(FieldOfView(), scope._zoomSettings.ZoomFov);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 0);

    // With the cooldown long over and the scope still open, a mere tap is enough to fire the
    // second bullet.
    player.Tap(Vec2(100, 800));
    EXPECT_EQ(Bullets(), magazine - 2);
}

TEST_F(ScopeControllerTest, TheLastBulletShutsTheScopeUntilTheReloadIsOver) {
    for (int i = 0; i < magazine; ++i) {
        HoldAndRelease(0.6F);
    }
    // The magazine is empty now, so this long press must neither spend a bullet nor leave the view
    // zoomed. Two closings are expected by its end.
    HoldAndRelease(1.8F);
    EXPECT_EQ(Bullets(), 0);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(FieldOfView(), 60);

    // The hold above has already used 1.8 seconds, so the next press comes ReloadSpeed + 0.8
    // seconds after the last shot. A full magazine less one then proves both the refill and the
    // new shot.
    player.Wait(scope._sniperModData->ReloadSpeed.Get() - 1);
    HoldAndRelease(0.4F);
    EXPECT_EQ(Bullets(), magazine - 1);
}

TEST_F(ScopeControllerTest, AfterAQuickReloadTheScopeOpensAndStaysOpen) {
    // Shorter than the second that the scope takes to close after a shot, so the reload is over
    // before the closing is.
    scope._sniperModData->ReloadSpeed.Set(0.4F);
    for (int i = 0; i < magazine; ++i) {
        HoldAndRelease(0.6F);
    }
    player.Wait(1.2F);
    PressAimButton(player, scope);
    // Long enough for a closing left over from the last shot to show itself by shutting the newly
    // opened scope.
    player.Wait(1);
    EXPECT_TRUE(scope._scopeImage->object.ActiveSelf());
    EXPECT_EQ(FieldOfView(), scope._zoomSettings.ZoomFov);
}

TEST(ScopedShotTest, LeavesFromJustBeforeTheEyeThroughTheSightsMiddleOnAnyScreensShape) {
    for (const SoldierType type : {SoldierType::Sniper, SoldierType::Tank}) {
        // Where the bullet is seen in the frame that fires it, across, up and how far ahead, at 9:16.
        std::optional<Vec3> nineBySixteen;
        for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(540, 1170), Vec2Int(540, 1260)}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", ToString(type), size.x, size.y));
            Player player({.game = {.seed = 1, .size = size}});
            SoldierModeController& mission = EnterMission(player, type, 0);
            // Once the view has come down from the gate.
            player.Wait(2);
            PressAimButton(player, mission.object.Require<ScopeController>());
            player.Wait(0.4F);
            // The level may hold other bullets already, so the shot is recognised as the one that
            // is in the second list but not in this one.
            const std::vector<SoldierBullet*> before = FindAll<SoldierBullet>();
            player.Release();
            const std::vector<SoldierBullet*> after = FindAll<SoldierBullet>();
            const auto fired = std::ranges::find_if(
                after, [&](SoldierBullet* each) { return std::ranges::find(before, each) == before.end(); });
            ASSERT_NE(fired, after.end());
            const SoldierBullet* bullet = *fired;
            const Vec3 seen = Camera::Main()->WorldToViewportPoint(bullet->transform.Position());
            // The first size, 540x960, sets the measure for its soldier type, and the taller
            // screens are held to it. The measure starts empty again for the next type, whose
            // bullet may leave from elsewhere.
            if (!nineBySixteen) {
                nineBySixteen = seen;
                EXPECT_GT(seen.z, 1);
            }
            EXPECT_NEAR(seen.x, nineBySixteen->x, 0.02F);
            EXPECT_NEAR(seen.y, nineBySixteen->y, 0.02F);
            EXPECT_NEAR(seen.z, nineBySixteen->z, 0.5F) << "it leaves from elsewhere than before the eye";
        }
    }
}

} // namespace
} // namespace bw
