/*
 * Runs the cycle of a scoped shot: a press opens the scope and sets `_isAiming`, a release fires
 * along the aiming ray, and the `DisableScoping` routine then zooms out and closes the view.
 * `_disableScoping` keeps hold of that routine, so that a new press can stop it midway and reuse
 * the open scope. Camera turning runs in `Update`, the soldier's spine follows in `LateUpdate`,
 * and both rest while the mode is inactive.
 */
#include "soldier_modes/scope/ScopeController.h"

#include "core/sound/HapticManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Pointer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "soldier_modes/framework/aiming/InteractableButton.h"

namespace bw {
namespace {

constexpr float OpenFieldOfView = 60;
constexpr float ZoomSeconds = 0.3F;
/// After a shot the scope stays on the target for this long.
constexpr float LingerSeconds = 0.5F;
constexpr float FadeOutSeconds = 0.2F;
constexpr float SpineMinYaw = -40;
constexpr float SpineMaxYaw = 10;
constexpr float RecoilPitch = -2;
constexpr float RecoilRoll = 0.5F;
constexpr float RecoilSeconds = 0.6F;
constexpr int RecoilVibrato = 2;

} // namespace

void ScopeController::OnCreate() {
    AimingController::OnCreate();
    _vCamStartLocalPosition = VCam->transform.LocalPosition();
    // The scope image answers presses as well, so the player can aim again while the scope is
    // still closing.
    for (InteractableButton* button : {_startScopeButton.Get(), &_scopeImage->object.Require<InteractableButton>()}) {
        button->PointerDown.Subscribe(this, &ScopeController::StartScoping);
        button->PointerUp.Subscribe(this, &ScopeController::Shoot);
    }
}

void ScopeController::Update() {
    if (!_isModeActive) {
        return;
    }
    if (_isAiming) {
        RotateCamera(_zoomSettings.AimingSensitivity);
    } else {
        DragView();
    }
    RotateVCamSmooth();
}

void ScopeController::LateUpdate() {
    if (_isModeActive) {
        SpineLookAt();
    }
}

void ScopeController::SpineLookAt() {
    SpineBone->SetRotation(LookRotation(AimingRay().direction));
    // The aim is set in world space but the limits hold in the spine's local space, so the angles
    // are read back and only the yaw is clamped: 25 degrees becomes 10, while pitch and roll pass
    // unchanged.
    Vec3 angles = SpineBone->LocalEulerAngles();
    ExtensionMethods::ClampRotationAxis(angles.y, SpineMinYaw, SpineMaxYaw);
    SpineBone->SetLocalEulerAngles(angles);
}

void ScopeController::StartScoping() {
    if (_isReloading) {
        return;
    }
    // After a short reload the scope has closed while the reload's own closing is still pending.
    const bool isAboutToClose = _disableScoping.IsRunning() && _scopeImage->object.ActiveSelf();
    // Left running, the old routine would close the scope under the player's finger.
    _disableScoping.Stop();
    // A reused scope keeps its current alpha, and `OnStartScoping` is not repeated because the
    // stopped routine never reached `OnStopScoping`.
    if (!isAboutToClose) {
        _scopeImage->alpha = 0;
        ShowScope(true);
        OnStartScoping();
    }
    _lastInputPos = Use<Pointer>().Position();
    // The zoom is measured from the stored rest position, not from where the camera is now. A
    // press during a zoom-out would otherwise add a second offset to what is left of the first.
    const Vec3 rest = VCam->transform.Parent()->TransformPoint(_vCamStartLocalPosition);
    TweenMove(VCam->transform, rest + AimingRay().direction * _zoomSettings.ZoomLocalOffset, ZoomSeconds);
    TweenFade(*_scopeImage, 1, ZoomSeconds);
    TweenFieldOfView(_zoomSettings.ZoomFov);
    _isAiming = true;
}

void ScopeController::Shoot() {
    if (!_isAiming || _isReloading || Time::Now() < _lastShootTime) {
        return;
    }
    // This holds a time to come: a shot at 10 seconds with a cooldown of 1.5 makes releases before
    // 11.5 fire nothing, and they leave `_isAiming` set.
    _lastShootTime = Time::Now() + _shootCooldown;
    // The ray is taken before `CameraRecoil` disturbs the view, so the kick cannot bend this shot.
    FireShot(AimingRay());
    HapticManager::Instance()->ShootVibrate();
    _isAiming = false;
    CameraRecoil();
    ReduceMagazine();
    _disableScoping = StartRoutine(DisableScoping());
}

void ScopeController::PlayReloadAnimation() {
    _sniperAnimator->SetTrigger("reload");
}

void ScopeController::OnReloadBegins() {
    PlayReloadAnimation();
    _disableScoping = StartRoutine(DisableScoping());
}

void ScopeController::CameraRecoil() {
    RewindTweens(VCam->transform);
    const Vec3 kick{RecoilPitch, 0, Random::Range(-RecoilRoll, RecoilRoll)};
    TweenPunchRotation(VCam->transform, kick, RecoilSeconds, RecoilVibrato);
}

// Closing takes a full second: 0.5 of lingering, 0.3 of zooming out and 0.2 of fading. The scope's
// object stays active until the end, which is how `StartScoping` recognises a close that it
// interrupted.
Routine ScopeController::DisableScoping() {
    co_await Seconds(LingerSeconds);
    TweenFieldOfView(OpenFieldOfView);
    TweenLocalMove(VCam->transform, _vCamStartLocalPosition, ZoomSeconds);
    co_await Seconds(ZoomSeconds);
    TweenFade(*_scopeImage, 0, FadeOutSeconds);
    co_await Seconds(FadeOutSeconds);
    ShowScope(false);
    OnStopScoping();
}

void ScopeController::ShowScope(bool isShown) {
    _crossHair->SetActive(!isShown);
    _scopeImage->object.SetActive(isShown);
    StartScopeImage->SetEnabled(!isShown);
}

void ScopeController::TweenFieldOfView(float degrees) {
    TweenValue(*VCam, VCam->lens.fieldOfView, degrees, ZoomSeconds);
}

} // namespace bw
