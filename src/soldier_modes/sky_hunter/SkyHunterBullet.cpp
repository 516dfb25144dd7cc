/*
 * Moves a bullet to a fixed point in physics steps and settles what happens at each collider it
 * enters on the way. `Setup` stores the damage before it starts the flight, and the bullet must
 * already be in place, because its heading is taken from its position then. `OnTriggerEnter` can
 * end the flight before the target is reached.
 */
#include "soldier_modes/sky_hunter/SkyHunterBullet.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "soldier_modes/framework/damage/Damageable.h"
#include "soldier_modes/sky_hunter/SurfaceInformation.h"

namespace bw {
namespace {

constexpr float ArrivalDistance = 0.2F;
/// The bullet is already inside what it met, so the surface is looked for from this far behind it.
constexpr float LookBack = 5;
constexpr float ImpactStandOff = 0.5F;

} // namespace

void SkyHunterBullet::Setup(Vec3 targetPos, float bulletSpeed, float damage) {
    Damage = damage;
    StartRoutine(Fly(targetPos, bulletSpeed));
}

Routine SkyHunterBullet::Fly(Vec3 target, float speed) {
    transform.SetRotation(LookRotation(target - transform.Position()));
    co_await NextFrame();
    Rigidbody& body = object.Require<Rigidbody>();
    co_await PhysicsStep();
    while (glm::distance(transform.Position(), target) > ArrivalDistance) {
        // A step never passes the target: at speed 50 and a 0.02 second step it covers 1 unit, and
        // with 0.6 left it lands exactly on the point.
        body.MovePosition(MoveTowards(transform.Position(), target, speed * Time::FixedDelta()));
        co_await PhysicsStep();
    }
    DeactivateOnly();
}

void SkyHunterBullet::OnTriggerEnter(Collider& other) {
    const auto* surface = other.object.Get<SurfaceInformation>();
    auto* damageable = other.object.Get<IDamageable>();
    // A surface has the first say, and a damageable stops the bullet by itself only where there is
    // no surface. Damage is dealt below in either case, which is how clear glass breaks while the
    // bullet flies on.
    if (surface && surface->SoldierBulletBehaviour == SoldierBulletBehaviour::UseImpact) {
        StopWithImpact();
    } else if (surface ? surface->SoldierBulletBehaviour == SoldierBulletBehaviour::DeactivateOnly
                       : damageable != nullptr) {
        DeactivateOnly();
    }
    if (damageable) {
        damageable->TakeDamage(transform.Position(), Axis::Up, Damage);
    }
}

void SkyHunterBullet::StopWithImpact() {
    const Vec3 heading = transform.Forward();
    if (const auto hit =
            Physics::Raycast({transform.Position() - heading * LookBack, heading}, {.includeTriggers = false})) {
        // The effect sits half a unit in front of the surface, on the side the bullet came from.
        // If the ray finds nothing solid, the bullet goes without one.
        DeactivateWithImpact(hit->point - heading * ImpactStandOff, hit->normal);
    } else {
        DeactivateOnly();
    }
}

} // namespace bw
