/*
 * Flies a bullet to a fixed point in physics steps and ends it on arrival or at the first contact,
 * whichever comes first. Setup only stores the shot and starts Fly, which reads the muzzle a frame
 * later and works out the direction that a hit passes on.
 */
#include "soldier_modes/commando/CommandoBullet.h"

#include "engine/particles/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "soldier_modes/framework/damage/Damageable.h"

namespace bw {
namespace {

constexpr float ArrivalDistance = 0.1F;

} // namespace

void CommandoBullet::Setup(Vec3 target, Transform& spawnPoint, float damage) {
    transform.SetPosition({});
    Damage = damage;
    targetPosition = target;
    StartRoutine(Fly(spawnPoint));
}

Routine CommandoBullet::Fly(Ref<Transform> spawnPoint) {
    // The muzzle only points at the target once the shot's pose has been shown. Until then the bullet touches nothing.
    Collider& collider = object.Require<Collider>();
    collider.SetEnabled(false);
    co_await NextFrame();
    moveDirection = Normalized(targetPosition - spawnPoint->Position());
    transform.SetPosition(spawnPoint->Position());
    transform.SetRotation(LookRotation(moveDirection));
    collider.SetEnabled(true);
    if (_trailRenderer) {
        // Cleared after the move, or the trail would draw a streak from the origin, where Setup
        // parked the bullet.
        _trailRenderer->Clear();
    }
    co_await PhysicsStep();
    while (glm::distance(transform.Position(), targetPosition) > ArrivalDistance) {
        // MoveTowards stops at the target instead of overshooting it, so a fast bullet still ends
        // the loop.
        transform.SetPosition(MoveTowards(transform.Position(), targetPosition, speed * Time::FixedDelta()));
        co_await PhysicsStep();
    }
    DeactivateOnly();
}

void CommandoBullet::OnTriggerEnter(Collider& other) {
    if (auto* damageable = other.object.Get<IDamageable>()) {
        damageable->TakeDamage(other.ClosestPoint(transform.Position()), moveDirection, Damage);
        DeactivateOnly();
    } else {
        DeactivateWithImpact();
    }
}

} // namespace bw
