/*
 * Converts world points to UI positions, sets the blend time, and switches cameras by the active
 * flags of their objects. A level without a merge camera skips the whole switch to the runner.
 * SetLevelEndFog changes the far clip at once and leaves the fog to a routine that runs over the
 * following frames.
 */
#include "core/environment/CameraManager.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"

namespace bw {
namespace {

constexpr float LevelEndFarClip = 1000;
constexpr float FogRetreat = 500;
constexpr float FogRetreatSeconds = 1;

} // namespace

Vec3 CameraManager::OnScreen(Vec3 world) const {
    return {Vec2(_mainCamera->WorldToScreenPoint(world)), 0};
}

void CameraManager::ChangeBlendingDuration(float time) {
    _mainCamera->object.Require<CameraBrain>().defaultBlend.time = time;
}

void CameraManager::BlendCameraMergeToRunner() {
    if (!_mergeCamera) {
        return;
    }
    _runnerCamera->object.SetActive(true);
    _mergeCamera->object.SetActive(false);
    DisablePhysicsRaycaster();
}

void CameraManager::DisablePhysicsRaycaster() {
    _physicsRaycaster->SetEnabled(false);
}

void CameraManager::DisableRunnerCam() {
    _runnerCamera->object.SetActive(false);
}

void CameraManager::SetLevelEndFog() {
    if (_runnerCamera) {
        _runnerCamera->lens.farClip = LevelEndFarClip;
    }
    StartRoutine(PushFogBack());
}

Routine CameraManager::PushFogBack() {
    const Ref<Atmosphere> air = Atmosphere::Current();
    if (!air) {
        co_return;
    }
    const float fogStart = air->fogStart;
    const float fogEnd = air->fogEnd;
    // Both distances move out equally from where they started, so the fog keeps its depth: at half
    // a second each is 250 further. `air` is tested again after each wait, and the fade stops once
    // the atmosphere is gone.
    for (float elapsed = 0; air && elapsed <= FogRetreatSeconds; elapsed += Time::Delta()) {
        const float retreat = Lerp(0, FogRetreat, elapsed / FogRetreatSeconds);
        air->fogStart = fogStart + retreat;
        air->fogEnd = fogEnd + retreat;
        co_await NextFrame();
    }
}

} // namespace bw
