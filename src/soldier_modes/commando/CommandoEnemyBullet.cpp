/*
 * Takes a pooled bullet from the muzzle to its target and settles what happens there. Setup clears
 * what the last use left behind and starts Fly, which uses MoveTo for each leg and finally
 * switches the object off. The caller decides whether the shot is a hit, but cover is looked at
 * only on arrival.
 */
#include "soldier_modes/commando/CommandoEnemyBullet.h"

#include "engine/particles/TrailRenderer.h"
#include "engine/scene/Time.h"
#include "soldier_modes/commando/CommandoModeController.h"
#include "soldier_modes/commando/CommandoShooter.h"
#include "soldier_modes/framework/mission/ModPools.h"

namespace bw {
namespace {

constexpr float ArrivalDistance = 0.1F;
constexpr float FlyPastDistance = 10;
constexpr int ImpactPool = 0;

} // namespace

void CommandoEnemyBullet::Setup(Vec3 spawnPos, Vec3 target, float speed, CommandoModeController& modeController,
                                bool isHit, float damage) {
    // The pool may hand out a bullet that is still in flight.
    StopAllRoutines();
    controller = modeController;
    transform.SetPosition(spawnPos);
    transform.SetRotation(LookRotation(target - spawnPos));
    if (auto* trail = object.Get<TrailRenderer>()) {
        trail->Clear();
    }
    StartRoutine(Fly(target, speed, isHit, damage));
}

Routine CommandoEnemyBullet::Fly(Vec3 target, float speed, bool isHit, float damage) {
    co_await MoveTo(target, speed);
    if (!isHit) {
        controller->particlePool->GetPooledObjectAtPosition(ImpactPool, target);
    } else if (controller->commandoShooter->IsReveal()) {
        controller->NotifyHealthReduce(damage);
    } else {
        // Forward still points along the flight, as Setup turned the bullet that way.
        const Vec3 beyond = transform.Position() + transform.Forward() * FlyPastDistance;
        co_await MoveTo(beyond, speed);
    }
    object.SetActive(false);
}

Routine CommandoEnemyBullet::MoveTo(Vec3 target, float speed) {
    // A bullet already within 0.1 units returns without waiting a frame; otherwise speed must be
    // above zero for it to arrive.
    while (glm::distance(transform.Position(), target) > ArrivalDistance) {
        co_await NextFrame();
        transform.SetPosition(MoveTowards(transform.Position(), target, speed * Time::Delta()));
    }
}

} // namespace bw
