/*
 * Puts a test's map in place of a soldier's own, starts the mission by hand, and turns world
 * points into pointer taps.
 */
#include "support/StagedMissionTest.h"

#include "content/soldier_modes/framework/MissionHud.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Scenes.h"

namespace bw {

void StagedMissionTest::Start(SoldierType type, const Template<>& buildMap) {
    // Only the first of the type's map addresses gets the test's map.
    Use<Scenes>().RegisterTemplate(Use<SoldiersHolder>().MapAddresses(type).front(), buildMap);
    LoadLevel([&](SceneObject& root) {
        BuildTutorialOverlay(root);
        mission = SoldierOf(type).soldierModeController(root.AddChild("Mission"));
        mission->ModeCam->object.SetActive(true);
    });
    RunFrames(2);
    mission->OnBeforeModeStart();
    mission->OnModeStart();
}

void StagedMissionTest::TapAt(Vec3 point) {
    // Worked out once, so press and release share a pixel even if the camera moves.
    const Vec2 pixel = Camera::Main()->WorldToScreenPoint(point);
    Use<Pointer>().Push(Pointer::Action::Press, pixel);
    Use<Pointer>().Push(Pointer::Action::Release, pixel);
    RunFrames(2);
}

} // namespace bw
