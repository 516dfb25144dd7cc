/*
 * Rotates the sun's transform with tweens, towards a mission's angles or back to the rotation read
 * in OnCreate. Both ways end the running tween first, so that two turns do not pull at the light
 * together.
 */
#include "core/environment/LightningController.h"

#include "engine/tween/Tween.h"

namespace bw {
namespace {

constexpr float ReleaseSeconds = 0.5F;

} // namespace

void LightningController::OnCreate() {
    _cachedRotation = _light->EulerAngles();
}

void LightningController::ChangeLightningSettings(const CustomLightningSettings& settings) {
    ChangeLightningSettings(settings, _interpolationTime);
}

void LightningController::ChangeLightningSettings(const CustomLightningSettings& settings, float interpolationTime) {
    KillTweens(*_light);
    // In this mode a turn from 10 to 350 degrees covers 340, not 20.
    TweenRotate(*_light, settings.RotationEuler, interpolationTime, RotateMode::Beyond360);
}

void LightningController::ReturnDefaultLightning(float interpolationTime) {
    KillTweens(*_light);
    TweenRotate(*_light, _cachedRotation, interpolationTime);
}

void LightningController::SetLightningParent(Transform* parent) {
    _light->SetParent(parent);
    if (!parent) {
        ReturnDefaultLightning(ReleaseSeconds);
    }
}

} // namespace bw
