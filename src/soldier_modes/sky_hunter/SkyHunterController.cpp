/*
 * Turns each press on the screen into one shot at a point in the world. `Update` decides whether a
 * press counts, `AimPoint` casts it into the scene, and `Shoot` turns the soldier and launches a
 * bullet that carries on by itself. The soldier and animator fetched in `OnStart` serve the shot,
 * and the animator also serves the reload hooks.
 */
#include "soldier_modes/sky_hunter/SkyHunterController.h"

#include "core/environment/CameraManager.h"
#include "core/equipment/SingleSoldierInventoryCreator.h"
#include "core/equipment/SoldierItem.h"
#include "core/sound/HapticManager.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "soldier_modes/framework/mission/SoldierModData.h"
#include "soldier_modes/sky_hunter/SkyHunterBullet.h"
#include "soldier_modes/sky_hunter/SurfaceInformation.h"

namespace bw {
namespace {

/// How far a shot at nothing, or at something that it passes through, flies.
constexpr float MissDistance = 90;
constexpr float TurnSeconds = 0.15F;

} // namespace

void SkyHunterController::OnStart() {
    _soldierCharacter = SingleSoldierInventoryCreator::Instance()->GetCharacter(SoldierType::SkyHunter);
    _animator = _soldierCharacter->object.Require<Animator>();
}

void SkyHunterController::Update() {
    // A press during a reload is dropped, not saved for later.
    if (const Pointer& pointer = Use<Pointer>(); _isModeActive && !_isReloading && pointer.WasPressed()) {
        Shoot(AimPoint(pointer.Position()));
    }
}

Vec3 SkyHunterController::AimPoint(Vec2 touch) const {
    const Camera& camera = *CameraManager::Instance()->MainCamera();
    const Ray ray = camera.ScreenPointToRay(touch);
    if (const auto hit = Physics::Raycast(ray, {_hitLayer})) {
        const auto* surface = hit->collider->object.Get<SurfaceInformation>();
        // Only the first thing on the ray is examined. If bullets pass through it, such as clear
        // glass, the target becomes a point 90 units from the camera along the same ray, so that
        // the bullet does not end its flight at the pane.
        if (!surface || surface->SoldierBulletBehaviour != SoldierBulletBehaviour::Nothing) {
            return hit->point;
        }
    }
    return camera.transform.Position() + ray.direction * MissDistance;
}

void SkyHunterController::Shoot(Vec3 target) {
    // Presses can come closer together than the 0.15 second turn, and two turns at once would pull
    // the soldier towards different targets.
    KillTweens(*_soldierCharacter);
    TweenLookAt(*_soldierCharacter, target, TurnSeconds, true);
    const SoldierWeapon& weapon = *_sniperModData->EquippedWeapon;
    weapon.MuzzleParticle->Play();
    ReduceMagazine();
    // No rotation is given here, because the bullet turns itself towards the target when its
    // flight starts.
    Instantiate(weapon.SoldierBullet, weapon.MuzzleParticle->transform.Position(), {}, _helicopterRoot)
        .object.Require<SkyHunterBullet>()
        .Setup(target, _bulletSpeed, _sniperModData->BulletDamage.Get());
    SoundManager::Instance()->PlayGunFireSingleSound();
    HapticManager::Instance()->ShootVibrate();
    _animator->SetTrigger("fire");
}

void SkyHunterController::OnReloadBegins() {
    _animator->SetTrigger("reload");
}

void SkyHunterController::OnReloadEnds() {
    _animator->SetTrigger("ingame");
}

} // namespace bw
