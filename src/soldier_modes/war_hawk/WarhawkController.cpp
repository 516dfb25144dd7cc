/*
 * Flies a helicopter in to its map's path and then along it, while the gunner fires explosive
 * shells. ActivateMode slides the weapon in and schedules FlyIn, which starts two tweens side by
 * side: the end of the move switches on path following, and the end of the turn shows the far
 * sprites. From then on FollowAim moves the helicopter, turns it and hands over to the base class.
 * SetHelicopterPath must have run before FlyIn, and OnWeaponMounted before the gun head is
 * animated.
 */
#include "soldier_modes/war_hawk/WarhawkController.h"

#include "core/equipment/SoldierItem.h"
#include "core/util/ExtensionMethods.h"
#include "engine/scene/PathComponent.h"
#include "engine/scene/Time.h"
#include "soldier_modes/framework/aiming/PropellerRotate.h"
#include "soldier_modes/framework/mission/SoldierModData.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"

#include <numeric>

namespace bw {
namespace {

constexpr float SlideSeconds = 1;
constexpr float FlyInDelay = 1;
constexpr float FlyInSeconds = 3;

constexpr Vec3 HalfTurn{0, 0, 180};
constexpr float FastSpinSeconds = 0.25F;
constexpr float SlowSpinSeconds = 0.9F;

} // namespace

void WarhawkController::OnCreate() {
    HoldToFireController::OnCreate();
    object.Require<SoldierModeController>().OnBeforeModeStart.Subscribe(this, &WarhawkController::RotatePropellers);
}

void WarhawkController::SetHelicopterPath(PathComponent& path) {
    _path = path;
}

void WarhawkController::RotatePropellers() {
    for (const Ref<PropellerRotate>& propeller : _propellers) {
        propeller->StartRotate();
    }
}

void WarhawkController::SetCharacterProperties(Transform& characterTransform, Animator& animator) {
    HoldToFireController::SetCharacterProperties(characterTransform, animator);
    StartStopGunAnimation(false);
}

void WarhawkController::OnWeaponMounted(SceneObject& weapon) {
    _gunHead = weapon.transform.Child(1);
}

void WarhawkController::StartAiming() {
    HoldToFireController::StartAiming();
    StartStopGunAnimation(true);
}

void WarhawkController::StopAiming() {
    HoldToFireController::StopAiming();
    StartStopGunAnimation(false);
}

void WarhawkController::StartStopGunAnimation(bool start) {
    // A spin has no end of its own, so the old one is killed first; otherwise the fast and the
    // slow spin would both turn the head.
    KillTweens(*_gunHead);
    SpinForever(*_gunHead, HalfTurn, start ? FastSpinSeconds : SlowSpinSeconds);
    start ? OnStartScoping() : OnStopScoping();
}

void WarhawkController::ActivateMode() {
    SlideWeaponIn(SlideSeconds);
    ExtensionMethods::Delay(
        *this, [this] { FlyIn(); }, FlyInDelay);
}

void WarhawkController::DeactivateMode() {
    OpenCloseFarSprites(false);
    ReleaseView();
    // The camera stays behind, so a helicopter still on its way in would leave the gunner's view hanging in the air.
    KillTweens(*_helicopterRoot);
}

void WarhawkController::FlyIn() {
    // The mission may have stopped playing during the delay. Then the mode stays inactive and no
    // tween starts.
    if (!object.Require<SoldierModeController>().IsPlaying()) {
        return;
    }
    _isModeActive = true;
    // The nearest point becomes the entry, and FollowPath carries on from the same distance, so
    // the helicopter does not jump when following begins.
    _distanceTravelled = _path->ClosestDistance(_helicopterRoot->Position());
    const Vec3 entry = _path->PointAtDistance(_distanceTravelled);
    TweenMove(*_helicopterRoot, entry, FlyInSeconds).OnComplete(this, [this] { _isFollowingPath = true; });
    // Must come before RotationAt, which reads the focus point.
    CalculateFocusPoint();
    TweenRotation(*_helicopterRoot, RotationAt(entry), FlyInSeconds).OnComplete(this, [this] {
        OpenCloseFarSprites(true);
    });
}

void WarhawkController::CalculateFocusPoint() {
    const std::vector<Vec3>& vertices = _path->LocalPath().Vertices();
    // The path needs at least one vertex. Corners at x = 0, 0, 6 and 6 have their mean at 3, and a
    // path object at x = 10 moves the focus to 13.
    const Vec3 mean = std::accumulate(vertices.begin(), vertices.end(), Vec3()) / static_cast<float>(vertices.size());
    // The path's own turn and scale are left out: a flight path is laid flat and unscaled.
    _helicopterFocusPoint = mean + _path->transform.Position();
}

Quat WarhawkController::RotationAt(Vec3 position) const {
    // The offset is added angle by angle, not composed as a rotation: a yaw of 30 with an offset
    // of 90 gives 120.
    return Euler(EulerAngles(LookRotation(_helicopterFocusPoint - position)) + _helicopterRotationAngle);
}

void WarhawkController::FollowAim() {
    if (_isFollowingPath) {
        FollowPath();
        // Comes after FollowPath because the rotation depends on the position just set.
        LookatHelicopterFocusTarget();
        HoldToFireController::FollowAim();
    }
}

void WarhawkController::FollowPath() {
    _distanceTravelled += _helicopterFollowSpeed * Time::Delta();
    _helicopterRoot->SetPosition(_path->PointAtDistance(_distanceTravelled));
}

void WarhawkController::LookatHelicopterFocusTarget() {
    _helicopterRoot->SetRotation(RotationAt(_helicopterRoot->Position()));
}

void WarhawkController::OpenCloseFarSprites(bool isActive) {
    for (const Ref<SceneObject>& sprite : _farSprites) {
        sprite->SetActive(isActive);
    }
}

void WarhawkController::FireAlong(const Ray& line) {
    const auto& shellPrefab = _sniperModData->EquippedWeapon->SoldierBullet;
    const SoldierBullet& shell = Instantiate(shellPrefab, line.origin, LookRotation(line.direction));
    shell.object.Require<WarhawkBullet>().FireBullet(_sniperModData->BulletDamage.Get(), line.direction, _bulletSpeed,
                                                     _explosionRadius, _explosionForce);
}

} // namespace bw
