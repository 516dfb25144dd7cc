/*
 * Flies a shell to the point its subclass chose and damages what lies around the burst. FireBullet
 * stores the blast values, then picks one of two flights: MoveToTarget steps frame by frame to a
 * hit, while a miss is tweened. Both finish in CreateExplosion, which relies on those stored
 * values and passes each collider through DamageOnce.
 */
#include "soldier_modes/framework/damage/ExplosiveShell.h"

#include "core/sound/SoundManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "soldier_modes/framework/aiming/SniperControllerGlobalEvents.h"
#include "soldier_modes/framework/damage/BuildingPart.h"

#include <algorithm>

namespace bw {
namespace {

constexpr float MissSeconds = 0.8F;

} // namespace

void ExplosiveShell::FireBullet(float damage, Vec3 aimingRayDirection, float bulletSpeed, float explosionRadius,
                                float explosionForce) {
    Damage = damage;
    _explosionRadius = explosionRadius;
    _explosionForce = explosionForce;
    const Ray line{transform.Position(), aimingRayDirection};
    if (const auto hit = FindTarget(line)) {
        StartRoutine(MoveToTarget(hit->point, bulletSpeed));
    } else {
        // A miss covers bulletSpeed units in 0.8 seconds, so a value of 80 flies at 100 units a
        // second.
        TweenMove(transform, line.At(bulletSpeed), MissSeconds).OnComplete(this, [this] { CreateExplosion(); });
    }
}

Routine ExplosiveShell::MoveToTarget(Vec3 target, float speed) {
    // Ends once the rest fits into one frame's step: at speed 60 and 0.02 seconds, within 1.2
    // units.
    while (glm::distance(transform.Position(), target) > speed * Time::Delta()) {
        transform.SetPosition(MoveTowards(transform.Position(), target, speed * Time::Delta()));
        co_await NextFrame();
    }
    transform.SetPosition(target);
    CreateExplosion();
    SniperControllerGlobalEvents::OnBulletContact();
}

void ExplosiveShell::CreateExplosion() {
    SoundManager::Instance()->PlayTankExplosionSound();
    bool hasDamagedBuilding = false;
    for (Collider* collider : Physics::OverlapSphere(transform.Position(), _explosionRadius)) {
        // DamageOnce must stand first, as it deals the damage; behind the building test it would
        // skip everything else.
        if (DamageOnce(*collider, Damage) && collider->object.Get<BuildingPart>()) {
            hasDamagedBuilding = true;
        }
    }
    if (hasDamagedBuilding) {
        OnBuildingDamaged();
    }
    // The fireball rises, whichever way the shell came in.
    DeactivateWithImpact(transform.Position(), Axis::Forward);
}

bool ExplosiveShell::DamageOnce(Collider& collider, float damage) {
    auto* target = collider.object.Get<IAreaDamageable>();
    // An object with several colliders can turn up repeatedly in the overlap, but its target is
    // hit once.
    if (!target || std::ranges::find(_damagedEnemies, target) != _damagedEnemies.end()) {
        return false;
    }
    _damagedEnemies.push_back(target);
    const Vec3 center = transform.Position();
    target->TakeDamage(center, Normalized(collider.transform.Position() - center), damage, _explosionForce,
                       _explosionRadius);
    return true;
}

} // namespace bw
