/*
 * Fires copies of the bullet template straight ahead at the cannon's own rate, with damage derived
 * from the gun's properties. `StartShooting` reveals the cannon if need be, adapts a copy of those
 * properties and hands over to the base class's timer, which calls `Shoot`.
 */
#include "run/level_end/gun/LevelEndCannon.h"

#include "core/tweens/Entrances.h"
#include "core/util/Saturating.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "run/level_end/gun/LevelEndBullet.h"

namespace bw {
namespace {

constexpr float GrowSeconds = 0.3F;

} // namespace

void LevelEndCannon::ActivateCannon() {
    // Later restarts get no second puff or growth.
    if (std::exchange(_isActivated, true)) {
        return;
    }
    _cannonRoot->object.SetActive(true);
    _pufParticle->Play();
    GrowIn(*_cannonRoot, GrowSeconds);
    if (auto* collider = object.Get<Collider>()) {
        collider->SetEnabled(true);
    }
}

void LevelEndCannon::StartShooting(const LevelEndWeaponProperties& properties) {
    ActivateCannon();
    _properties = properties;
    // Cleared so that the bullet does not multiply the damage again; the split flag needs no
    // clearing, since `Shoot` bypasses the weapon that reads it.
    _properties.HasBurningBullets = false;
    _properties.BulletDamage = SaturatedInt(std::ceil(_damageMultiplier * static_cast<float>(properties.BulletDamage)));
    ShootAtRate(_fireRate);
}

void LevelEndCannon::Shoot() {
    Instantiate(_levelEndBulletPrefab, _shootPos->Position()).FireBullet(_properties, Axis::Forward, true);
    _muzzleParticle->Play();
}

} // namespace bw
