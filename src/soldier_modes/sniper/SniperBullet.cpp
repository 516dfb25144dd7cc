/*
 * Decides the shot at the moment of firing and then plays it out: FireBullet looks along the line
 * for something damageable and either starts Hit or tweens to a far point. Both ways end by
 * raising OnBulletContact and deactivating the bullet with its impact.
 */
#include "soldier_modes/sniper/SniperBullet.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "soldier_modes/framework/aiming/SniperControllerGlobalEvents.h"
#include "soldier_modes/framework/damage/Damageable.h"

namespace bw {
namespace {

constexpr float ArrivalDistance = 0.1F;
constexpr float MissRange = 750;

} // namespace

void SniperBullet::FireBullet(float bulletSpeed, Vec3 moveDir, float damage) {
    Damage = damage;
    const Ray line{transform.Position(), moveDir};
    for (const RaycastHit& hit : Physics::RaycastAll(line, {MissionMasks::Limbs})) {
        if (hit.collider->object.Get<IDamageable>()) {
            StartRoutine(Hit(hit.collider, hit.point, moveDir, bulletSpeed));
            return;
        }
    }
    TweenMove(transform, line.At(MissRange), bulletSpeed).SetSpeedBased().OnComplete(this, [this] { LandFarAway(); });
}

Routine SniperBullet::Hit(Ref<Collider> target, Vec3 point, Vec3 direction, float step) {
    while (glm::distance(transform.Position(), point) > ArrivalDistance) {
        // MoveTowards stops at the point instead of passing it, so a step longer than the
        // remaining distance still ends the loop.
        transform.SetPosition(MoveTowards(transform.Position(), point, step));
        co_await NextFrame();
    }
    SniperControllerGlobalEvents::OnBulletContact();
    // The target can be gone by now; the bullet then lands without dealing damage.
    if (target) {
        target->object.Require<IDamageable>().TakeDamage(target->ClosestPoint(point), direction, Damage);
    }
    DeactivateWithImpact();
}

void SniperBullet::LandFarAway() {
    SniperControllerGlobalEvents::OnBulletContact();
    DeactivateWithImpact();
}

} // namespace bw
