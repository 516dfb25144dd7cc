/*
 * Checks how camera, fog and sunlight move over time in a loaded level. Each test triggers a
 * change on a manager, lets the world run for a set time, and then compares the live scene with
 * the expected pose. Durations matter here, as some values are read halfway through a change.
 */
#include "core/environment/CameraManager.h"
#include "core/environment/LightningController.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "support/GameTest.h"

namespace bw {
namespace {

using EnvironmentTest = GameTest;

TEST_F(EnvironmentTest, TheRunTakesOverFromTheMergeTableOnlyIfThereIsOne) {
    Ref<VirtualCamera> table;
    LoadLevel([&](SceneObject& root) {
        table = root.AddChild("Table", {0, 30, 0}).Add<VirtualCamera>();
        SceneObject& runner = root.AddChild("Runner", {0, 10, -10});
        CameraManager::Instance()->_runnerCamera = runner.Add<VirtualCamera>();
        // With the runner's camera inactive, the table's is the one in view at the start.
        runner.SetActive(false);
    });
    CameraManager& cameras = *CameraManager::Instance();
    // Without a blending time the few frames that follow are enough to arrive.
    cameras.ChangeBlendingDuration(0);
    // _mergeCamera is still unset, so the call must change neither the view nor the raycaster.
    cameras.BlendCameraMergeToRunner();
    RunFrames();
    EXPECT_THAT(cameras.MainCamera()->transform.Position(), IsNear(Vec3(0, 30, 0)));
    EXPECT_TRUE(cameras._physicsRaycaster->IsEnabled());

    cameras._mergeCamera = table;
    cameras.BlendCameraMergeToRunner();
    RunFrames();
    EXPECT_THAT(cameras.MainCamera()->transform.Position(), IsNear(Vec3(0, 10, -10)));
    EXPECT_FALSE(cameras._physicsRaycaster->IsEnabled());
}

TEST_F(EnvironmentTest, TheFogDrawsBackOverASecond) {
    LoadLevel();
    const Atmosphere& air = *Atmosphere::Current();
    // A copy of the starting values, whereas air keeps showing the current ones.
    const Vec2 before{air.fogStart, air.fogEnd};
    CameraManager::Instance()->SetLevelEndFog();
    RunSeconds(0.5F);
    EXPECT_THAT(Vec2(air.fogStart, air.fogEnd), IsNear(before + 250.0F, 15));
    RunSeconds(2);
    // Long after the second is over the shift is still 500, so the fog stops there.
    EXPECT_THAT(Vec2(air.fogStart, air.fogEnd), IsNear(before + 500.0F, 15));
}

TEST_F(EnvironmentTest, TheSunTurnsTheLongWayAndComesBackWhenReleased) {
    LoadLevel([](SceneObject&) { LightningController::Instance()->_light->SetEulerAngles({10, 350, 0}); });
    LightningController& lighting = *LightningController::Instance();
    const Transform& sun = *lighting._light;
    lighting.ChangeLightningSettings({.RotationEuler = {10, 10, 0}}, 1);
    RunSeconds(0.3F);
    // From 350 to 10 degrees the short way is 20 degrees through zero, the long way 340 degrees
    // back through 180. A steady turn would have reached only 248 after 0.3 seconds, so the turn
    // also starts fast.
    EXPECT_NEAR(sun.EulerAngles().y, 180, 20);

    SceneObject& helicopter = NewObject();
    // The sun is taken over in the middle of its turn. Once released it must return to its first
    // angles, not to the target of the turn or to the helicopter's rotation.
    lighting.SetLightningParent(&helicopter.transform);
    helicopter.transform.Rotate({0, 90, 0});
    lighting.SetLightningParent(nullptr);
    RunSeconds(1);
    EXPECT_THAT(sun.EulerAngles(), IsNear(Vec3(10, 350, 0), 0.1F));
}

} // namespace

} // namespace bw
