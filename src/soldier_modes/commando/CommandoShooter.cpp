/*
 * Turns taps into shots and reloads when the bullets run out. Update sends the commando to the
 * reveal point and fires at what lies under the tap; the animator's event at the end of the shot
 * drops the look-at and sends him back to the hide point. Each shot is reported to the controller,
 * whose bullet count, on reaching zero, starts the reload. Taps count from the mode's start to its
 * outcome, except during a reload. SetCharacter must run before the mode starts, since it makes
 * the subscription that turns taps on.
 */
#include "soldier_modes/commando/CommandoShooter.h"

#include "core/environment/CameraManager.h"
#include "core/equipment/SoldierItem.h"
#include "core/sound/HapticManager.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LookAtIK.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Pointer.h"
#include "engine/render/Camera.h"
#include "soldier_modes/commando/CommandoBullet.h"
#include "soldier_modes/commando/CommandoModeController.h"
#include "soldier_modes/commando/ShellCasing.h"
#include "soldier_modes/framework/mission/SoldierModData.h"

namespace bw {
namespace {

constexpr float StepSeconds = 0.1F;
/// How far a shot at nothing flies.
constexpr float MissDistance = 70;
constexpr float ReloadFadeIn = 0.53F;
constexpr float ReloadFadeOut = 0.3F;

} // namespace

void CommandoShooter::OnCreate() {
    animator = object.Require<Animator>();
    lookAtIK = object.Require<LookAtIK>();
    animator->OnEvent.Subscribe(this, [this](const std::string& name) {
        if (name == ShotOverEvent) {
            DisableLookAtIk();
        }
    });
}

void CommandoShooter::SetCharacter(ShellCasing& casing, Transform& hitFail, Transform& hitSuccess, Transform& hide,
                                   Transform& reveal, CommandoModeController& controller) {
    shellCasing = casing;
    hitFailTransform = hitFail;
    hitSuccessTransform = hitSuccess;
    hidePoint = hide;
    revealPoint = reveal;
    commandoModeController = controller;
    controller.events.OnBulletCountChange.Subscribe(this, &CommandoShooter::CheckIfNeedReload);
    controller.OnModeStart.Subscribe(this, [this] { _isModeActive = true; });
    controller.SubscribeToOutcome(this, &CommandoShooter::DeactivateMode);
}

void CommandoShooter::Update() {
    if (const Pointer& pointer = Use<Pointer>(); _isModeActive && !isReloading && pointer.WasPressed()) {
        MoveTo(*revealPoint);
        Shoot(AimPoint(pointer.Position()));
    }
}

Vec3 CommandoShooter::AimPoint(Vec2 touch) const {
    const Camera& mainCamera = *CameraManager::Instance()->MainCamera();
    const Ray ray = mainCamera.ScreenPointToRay(touch);
    const auto hit = Physics::Raycast(ray, {targetLayer});
    // The distance runs from the camera, so a tap on open sky gives a point 70 units from it along
    // the tap's ray, and the bullet and the look-at still get a target.
    return hit ? hit->point : mainCamera.transform.Position() + ray.direction * MissDistance;
}

void CommandoShooter::Shoot(Vec3 target) {
    isReveal = true;
    // The pose is reset and the shot state entered with no blend, so a tap during a shot starts
    // the animation over instead of waiting for it to end.
    animator->Rebind();
    animator->CrossFade(ShotState, 0);
    lookAtIKTarget->SetPosition(target);
    lookAtIK->weight = 1;
    commandoModeController->NotifyBulletConsume();

    // The weapon can be changed up to the mission's start, so its muzzle is looked up for each shot.
    const SoldierWeapon& weapon = *commandoModeController->_soldierModData->EquippedWeapon;
    ParticleSystem& muzzleFlashParticle = *weapon.MuzzleParticle;
    Transform& bulletSpawnPoint = muzzleFlashParticle.transform;
    auto& bullet = Instantiate(weapon.SoldierBullet).object.Require<CommandoBullet>();
    bullet.Setup(target, bulletSpawnPoint, commandoModeController->BulletDamage());

    SoundManager::Instance()->PlayGunFireSingleSound();
    HapticManager::Instance()->ShootVibrate();
    muzzleFlashParticle.Play();
    shellCasing->EjectShell();
}

void CommandoShooter::DisableLookAtIk() {
    isReveal = false;
    lookAtIK->weight = 0;
    // The shot's end event can arrive with no hide point set, as SetCharacter is what sets it; he
    // then stays where he is.
    if (hidePoint) {
        MoveTo(*hidePoint);
    }
}

void CommandoShooter::MoveTo(const Transform& point) {
    // Killed even when he is there, since a move away may have been started in this very frame.
    moveTween.Kill();
    if (transform.Position() != point.Position()) {
        moveTween = TweenMove(transform, point.Position(), StepSeconds);
    }
}

void CommandoShooter::TakeDamage(float damage) {
    commandoModeController->NotifyHealthReduce(damage);
}

void CommandoShooter::CheckIfNeedReload(int bulletCount) {
    if (bulletCount == 0) {
        StartRoutine(Reload());
    }
}

Routine CommandoShooter::Reload() {
    // Set before the wait, so Update ignores taps until the controller has been told of the
    // reload.
    isReloading = true;
    FadeReloadLayer(0, 1, ReloadFadeIn);
    animator->SetTrigger("ReloadTrigger");
    commandoModeController->events.OnReloading(commandoModeController->GetReloadSpeed());
    // What GetReloadSpeed returns is used as seconds: with 2, he waits two seconds, and
    // OnReloading's listeners get the same 2.
    co_await Seconds(commandoModeController->GetReloadSpeed());
    commandoModeController->NotifyReload();
    isReloading = false;
    FadeReloadLayer(1, 0, ReloadFadeOut);
    animator->SetTrigger("ReloadedTrigger");
}

void CommandoShooter::FadeReloadLayer(float from, float to, float seconds) {
    TweenFromTo(*this, from, to, seconds, [this](float weight) { animator->SetLayerWeight(ReloadLayer, weight); });
}

} // namespace bw
