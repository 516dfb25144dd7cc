/*
 * Turns the view in two stages: a drag rotates `_camRotation` at once within its limits, and
 * `_vCamParent`, which carries the camera, eases after it. The edge strips only store an extra
 * turn, which takes effect when RotateCamera runs. Damage arrives through the global event, and
 * the indicator shows it only if LoseHealth accepts it.
 */
#include "soldier_modes/framework/aiming/AimingController.h"

#include "core/environment/CameraManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "soldier_modes/framework/aiming/CharacterSpineBone.h"
#include "soldier_modes/framework/aiming/RotationAssistImage.h"
#include "soldier_modes/framework/aiming/SniperControllerGlobalEvents.h"

namespace bw {
namespace {

constexpr float IndicatorInSeconds = 0.1F;
constexpr float IndicatorOutSeconds = 0.7F;

} // namespace

void AimingController::OnCreate() {
    ShooterController::OnCreate();
    _mainCam = CameraManager::Instance()->MainCamera();
    // Both start with the same rotation, or the view would swing by itself in the first frames.
    _camRotation->SetRotation(_vCamParent->Rotation());

    _rotationAssistImageRight->PointerEnter.Subscribe(this, &AimingController::AssistToRight);
    _rotationAssistImageLeft->PointerEnter.Subscribe(this, &AimingController::AssistToLeft);
    _rotationAssistImageRight->PointerExit.Subscribe(this, &AimingController::StopAssisting);
    _rotationAssistImageLeft->PointerExit.Subscribe(this, &AimingController::StopAssisting);
}

void AimingController::OnEnable() {
    Listen(SniperControllerGlobalEvents::OnPlayerTakeDamage, &AimingController::TakeDamage);
}

void AimingController::SetCharacterProperties(Transform& characterTransform, Animator& animator) {
    const auto* spine = characterTransform.object.GetInChildren<CharacterSpineBone>(true);
    // A model without a marked bone is aimed at by its own transform instead.
    SpineBone = spine ? spine->transform : characterTransform;
    _sniperAnimator = animator;
}

Ray AimingController::AimingRay() const {
    return _mainCam->ScreenPointToRay(Vec2(_aimTarget->Position()));
}

Vec3 AimingController::EyePosition() const {
    return _mainCam->transform.Position();
}

void AimingController::DragView() {
    const Pointer& pointer = Use<Pointer>();
    if (pointer.IsDown()) {
        // From the pointer's own step, so that a finger already down when play begins does not jerk the view.
        _lastInputPos = pointer.Position() - pointer.Delta();
    }
    if (pointer.IsDown() && !pointer.WasPressed()) {
        RotateCamera(_zoomSettings.RotationSensitivity);
    }
}

void AimingController::RotateCamera(float sensitivity) {
    const Vec2 pointer = Use<Pointer>().Position();
    // At sensitivity 3000 and a frame of 0.02 seconds, 108 pixels on a screen 1080 wide turn the
    // view by 6 degrees. Height is divided by the width too, so equal drags turn equally both
    // ways.
    const Vec2 turn = (pointer - _lastInputPos) * (Time::Delta() * sensitivity / Screen::Size().x);
    const Vec3 before = _camRotation->LocalEulerAngles();
    Vec3 angles{before.x - turn.y, before.y + turn.x + _activeRotationAssist, 0};
    ExtensionMethods::ClampRotationAxisAll(angles, _zoomSettings.CamRotationClampEulerMin,
                                           _zoomSettings.CamRotationClampEulerMax);
    _camRotation->SetLocalEulerAngles(angles);
    _lastInputPos = pointer;
}

void AimingController::RotateVCamSmooth() {
    // At a smoothness of 18 and a frame of 0.02 seconds, 0.36 of the remaining turn is made.
    const float share = _zoomSettings.CameraSmoothness * Time::Delta();
    const Vec3 angles = EulerAngles(Slerp(_vCamParent->Rotation(), _camRotation->Rotation(), share));
    // Interpolating between two rotations can add roll, which is dropped to keep the horizon
    // level.
    _vCamParent->SetEulerAngles({angles.x, angles.y, 0});
}

void AimingController::TakeDamage(Vec3 enemyPosition, float damageTaken) {
    if (LoseHealth(damageTaken)) {
        ShowDamageFrom(enemyPosition);
    }
}

void AimingController::ShowDamageFrom(Vec3 enemyPosition) {
    const Transform& eye = _mainCam->transform;
    const Vec3 aim = AimingRay().direction;
    const Vec3 toEnemy = enemyPosition - eye.Position();
    // Points from the enemy square to the aim line: with the aim along z, an enemy at (5, 0, 10)
    // gives (-1, 0, 0). On the line itself there is no direction, and the roll stays 0.
    const Vec3 enemyToAimLine = Normalized(aim * glm::dot(toEnemy, aim) - toEnemy);
    const float roll = enemyToAimLine == Vec3() ? 0 : SignedAngle(eye.Up(), enemyToAimLine, eye.Forward());
    _damageTakeIndicator->transform.SetEulerAngles({0, 0, roll});

    // A fade-out still waiting from the last hit would otherwise dim the new one.
    KillTweens(*_damageTakeIndicator);
    TweenFade(*_damageTakeIndicator, 1, IndicatorInSeconds);
    TweenFade(*_damageTakeIndicator, 0, IndicatorOutSeconds).SetEase(Ease::InExpo).SetDelay(IndicatorInSeconds);
}

} // namespace bw
