/*
 * Fires at a fixed interval while the aim button is held, and turns a first-person weapon along
 * the line of sight. The button handlers only fade the button's image and set `_isAiming`;
 * `Update` reads that flag, counts the time and calls `Shoot`. `ActivateMode` starts play and
 * `ReleaseView` ends it through `_isModeActive`, while the swaps between figure and weapon run on
 * delays of their own.
 */
#include "soldier_modes/hold_to_fire/HoldToFireController.h"

#include "core/equipment/SingleSoldierInventoryCreator.h"
#include "core/equipment/SoldierInventory.h"
#include "core/sound/HapticManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "soldier_modes/framework/aiming/InteractableButton.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"

namespace bw {
namespace {

constexpr float AimFadeSeconds = 0.3F;
constexpr float ReleaseFadeSeconds = 0.2F;

constexpr float SlideDelay = 0.5F;
constexpr float SlideSeconds = 0.5F;
constexpr Vec3 SlideFrom{-1.7F, -1.9F, -9.6F};
constexpr float HideCharacterDelay = 0.6F;
constexpr float ShowCharacterDelay = 1.5F;
constexpr float WeaponTurnRate = 5;

constexpr float RecoilSeconds = 0.4F;
constexpr float RecoilDegrees = 0.3F;

} // namespace

void HoldToFireController::OnCreate() {
    AimingController::OnCreate();
    // Both handlers are virtual, so these member pointers reach a subclass's override.
    _startScopeButton->PointerDown.Subscribe(this, &HoldToFireController::StartAiming);
    _startScopeButton->PointerUp.Subscribe(this, &HoldToFireController::StopAiming);
    _weaponRoot->object.SetActive(false);
}

SoldierInventory& HoldToFireController::Inventory() const {
    const SoldierType type = object.Require<SoldierModeController>().SoldierType;
    return SingleSoldierInventoryCreator::Instance()->GetSoldierInventoryByType(type);
}

void HoldToFireController::SetCharacterProperties(Transform& characterTransform, Animator& animator) {
    AimingController::SetCharacterProperties(characterTransform, animator);
    Inventory().OnEquippedItemChanged.Subscribe(this, &HoldToFireController::UpdateSoldierWeapon);
    // The event reports later changes only, so the weapon that is already equipped is mounted by
    // this direct call.
    UpdateSoldierWeapon();
}

void HoldToFireController::UpdateSoldierWeapon() {
    // With no weapon equipped, the mount is left as it was.
    if (SoldierWeapon* weapon = Inventory().GetEquippedWeapon()) {
        weapon->transform.SetParent(_weaponRoot, false);
        ExtensionMethods::ResetTransformAll(weapon->transform);
        OnWeaponMounted(weapon->object);
    }
}

void HoldToFireController::ActivateMode() {
    _isModeActive = true;
    SlideWeaponIn(SlideSeconds);
    // The weapon appears after 0.5 seconds and the figure goes at 0.6, so there is no moment with
    // neither in view.
    ExtensionMethods::Delay(
        *this, [this] { _characterParent->SetActive(false); }, HideCharacterDelay);
}

void HoldToFireController::SlideWeaponIn(float seconds) {
    const auto slide = [this, seconds] {
        // The resting place must be read before the root is moved to `SlideFrom`; read afterwards,
        // it would make the slide end where it began.
        const Vec3 place = _weaponRoot->LocalPosition();
        _weaponRoot->object.SetActive(true);
        _weaponRoot->SetLocalPosition(SlideFrom);
        TweenLocalMove(*_weaponRoot, place, seconds);
    };
    ExtensionMethods::Delay(*this, slide, SlideDelay);
}

void HoldToFireController::DeactivateMode() {
    // Firing and turning stop at once, but the figure returns only 1.5 seconds later.
    ReleaseView();
    const auto leaveFirstPerson = [this] {
        _weaponRoot->object.SetActive(false);
        _characterParent->SetActive(true);
    };
    ExtensionMethods::Delay(*this, leaveFirstPerson, ShowCharacterDelay);
}

void HoldToFireController::ReleaseView() {
    _isModeActive = false;
    _vCamParent->SetParent(nullptr);
}

void HoldToFireController::StartAiming() {
    KillTweens(*StartScopeImage);
    TweenFade(*StartScopeImage, 0, AimFadeSeconds).OnComplete(this, [this] { _isAiming = true; });
}

void HoldToFireController::StopAiming() {
    // Killing the press fade before its 0.3 seconds are up also drops its callback, which would
    // otherwise set `_isAiming` after the finger has lifted.
    KillTweens(*StartScopeImage);
    TweenFade(*StartScopeImage, 1, ReleaseFadeSeconds);
    _isAiming = false;
}

void HoldToFireController::Update() {
    if (!_isModeActive) {
        return;
    }
    if (_isAiming) {
        _shootElapsedTime += Time::Delta();
        if (_shootElapsedTime >= _attackDelay) {
            // Time beyond the delay is dropped, not carried over, so a shot can come up to one
            // frame late. The count also restarts when `Shoot` refuses because of a reload, so the
            // first shot after one falls on the next full interval.
            _shootElapsedTime = 0;
            Shoot();
        }
    }
    DragView();
    RotateVCamSmooth();
    FollowAim();
}

void HoldToFireController::FollowAim() {
    // The weapon closes a share of the gap each frame, so it trails the view slightly: at 60
    // frames per second the share is 5 / 60, about 8 percent.
    const Vec3 forward = Lerp(_weaponRoot->Forward(), AimingRay().direction, Time::Delta() * WeaponTurnRate);
    _weaponRoot->SetRotation(LookRotation(forward));
}

void HoldToFireController::Shoot() {
    if (_isReloading) {
        return;
    }
    const Vec3 direction = AimingRay().direction;
    FireAlong({_bulletSpawnPoint->Position() + direction, direction});
    SoundManager::Instance()->PlayTankFireSound();
    HapticManager::Instance()->ShootVibrate();
    _muzzle->Play();
    if (_gunShootAnimation) {
        // A shot may come while the clip of the last one still plays, so it starts over.
        _gunShootAnimation->Rewind();
        _gunShootAnimation->Play();
    }
    CameraRecoil();
    ReduceMagazine();
}

void HoldToFireController::CameraRecoil() {
    // Shots can follow each other faster than the 0.4 second shake. Rewinding first puts the
    // camera back to its unshaken rotation, so leftover tilt does not add up.
    RewindTweens(VCam->transform);
    TweenShakeRotation(VCam->transform, Vec3(RecoilDegrees), RecoilSeconds, 1);
}

} // namespace bw
