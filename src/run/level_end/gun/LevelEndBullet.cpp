/*
 * Launches a level-end bullet with a single impulse, then lets either a distance check or its
 * trigger end it. `FireBullet` has to come first, as it works out the damage, picks the kind of
 * hit and starts the range watch. Colliders that cannot take damage are flown through.
 */
#include "run/level_end/gun/LevelEndBullet.h"

#include "core/util/Saturating.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "run/level_end/gun/IEndGameDamageable.h"

namespace bw {

void LevelEndBullet::FireBullet(const LevelEndWeaponProperties& properties, Vec3 direction, bool fakeUpgradeOnGates) {
    transform.SetRotation(FromToRotation(Axis::Up, direction));
    object.Require<Rigidbody>().AddForce(direction * properties.ProjectileSpeed, ForceMode::Impulse);
    const float factor = properties.HasBurningBullets ? properties.BurningBulletDamageMultiplier : 1;
    // Rounded up, so a fraction is never lost: 3 damage at a multiplier of 1.5 gives 4.5 and hits
    // for 5.
    _blockDamage = SaturatedInt(std::ceil(factor * static_cast<float>(properties.BulletDamage)));
    _fakeUpgradeOnGates = fakeUpgradeOnGates;
    // The range counts along z alone, from the spawn point: fired at z 10 with a range of 30,
    // which is raised to 50, it ends past z 60.
    StartRoutine(FlyTo(transform.Position().z + std::clamp(properties.Range, MinRange, MaxRange)));
}

Routine LevelEndBullet::FlyTo(float z) {
    co_await Until([this, z] { return transform.Position().z > z; });
    DestroySelf();
}

void LevelEndBullet::OnTriggerEnter(Collider& other) {
    auto* target = other.object.Get<IEndGameDamageable>();
    if (!target) {
        return;
    }
    if (_fakeUpgradeOnGates) {
        target->TakeFakeDamage(_blockDamage);
    } else {
        target->TakeDamage(_blockDamage);
    }
    DestroySelf();
}

void LevelEndBullet::DestroySelf() {
    StopAllRoutines();
    if (fire) {
        // Still a child, the flames would vanish with the bullet.
        fire->transform.SetParent(nullptr);
        fire->Stop();
        fire->destroyWhenDone = true;
    }
    Destroy(object);
}

} // namespace bw
