/*
 * Switches an enemy once from patrol to fighting and once to dead, each guarded by a flag. The
 * patrol and the fight are routines whose steps are left to subclasses; the alert stops the first
 * before it starts the second, so that they do not both move the object. Death stops both and
 * blocks later alerts.
 */
#include "soldier_modes/enemies/GroundPatrolEnemy.h"

#include "core/util/ExtensionMethods.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "soldier_modes/framework/aiming/SniperControllerGlobalEvents.h"
#include "soldier_modes/framework/damage/EnemyHealth.h"

namespace bw {
namespace {

constexpr float WarningSeconds = 3;

} // namespace

void GroundPatrolEnemy::OnCreate() {
    object.Require<EnemyHealth>().OnEnemyDie.Subscribe(this, &GroundPatrolEnemy::DisableController);
}

void GroundPatrolEnemy::OnEnable() {
    Listen(SniperControllerGlobalEvents::OnBulletContact, &GroundPatrolEnemy::StartShootingToPlayer);
}

void GroundPatrolEnemy::StartPatrol(std::vector<Ref<Transform>> patrolTargets, float waitPerTarget) {
    _patrolCO = StartRoutine(Patrol(std::move(patrolTargets), waitPerTarget));
}

Routine GroundPatrolEnemy::Patrol(std::vector<Ref<Transform>> targets, float waitPerTarget) {
    co_await NextFrame();
    // An empty route ends the routine, where looping over nothing would never yield the frame.
    while (!targets.empty()) {
        for (const Ref<Transform>& target : targets) {
            co_await PatrolTo(target->Position());
            co_await Seconds(waitPerTarget);
        }
    }
}

Routine GroundPatrolEnemy::GoToDestination(Vec3 destination, float turnSeconds) {
    const Vec3 direction = Normalized(destination - transform.Position());
    // Already at the destination there is no direction to look in, so the turn is left out.
    if (direction != Vec3(0)) {
        TweenRotation(transform, LookRotation(direction, transform.Up()), turnSeconds);
    }
    // The move does not wait for the turn, and ends about 1 unit short: over 10 units at a speed
    // of 3 it takes about 3 seconds.
    while (glm::distance(transform.Position(), destination) > AcceptedArrivalDistance) {
        transform.SetPosition(MoveTowards(transform.Position(), destination, _moveSpeed * Time::Delta()));
        OnStep();
        co_await NextFrame();
    }
}

void GroundPatrolEnemy::StartShootingToPlayer() {
    if (_isShooting || _isDead || !_playerTransform) {
        return;
    }
    _isShooting = true;
    _patrolCO.Stop();
    _warningParticle->Play();
    ExtensionMethods::Delay(
        *this, [this] { StopWarningParticle(); }, WarningSeconds);
    _shootingCO = StartRoutine(Fight());
}

void GroundPatrolEnemy::StopWarningParticle() {
    _warningParticle->Stop();
    _warningParticle->Clear();
}

void GroundPatrolEnemy::DisableController() {
    if (std::exchange(_isDead, true)) {
        return;
    }
    OnControllerDisabled(*this);
    _patrolCO.Stop();
    _shootingCO.Stop();
    // Death within the three seconds clears the warning at once rather than leaving it to the
    // delayed call.
    StopWarningParticle();
    KillTweens(transform);
}

} // namespace bw
