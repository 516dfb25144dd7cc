/*
 * Drives a car and keeps its riders' colliders in step with its state. A closed path tween carries
 * it round until the first bullet contact, which swaps the lap for a move to the parking place.
 * The driver's death stops it where it is and exposes the riders; a blast throws the parts apart
 * and passes lethal damage to everyone aboard who can take area damage.
 */
#include "soldier_modes/enemies/EnemyOffRoadController.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "soldier_modes/enemies/SniperEnemyController.h"
#include "soldier_modes/enemies/VehicleParts.h"
#include "soldier_modes/framework/aiming/SniperControllerGlobalEvents.h"
#include "soldier_modes/framework/damage/EnemyExplodeDamageReceiver.h"

namespace bw {
namespace {

constexpr float TireDegreesPerSecond = -360;
constexpr float LookAheadShare = 0.01F;
constexpr float ParkSeconds = 3;
constexpr float ParkOvershoot = 0.3F;
constexpr float ParkTurnSeconds = 0.5F;

constexpr float LethalDamage = 9999999;
constexpr float BlastLift = 3;
constexpr float RiderBlastForce = 1;
constexpr float RiderBlastRadius = 8;

} // namespace

void EnemyOffRoadController::OnEnable() {
    Listen(SniperControllerGlobalEvents::OnBulletContact, &EnemyOffRoadController::TaskOnNotify);
}

void EnemyOffRoadController::OnStart() {
    _driverHealth->OnEnemyDie.Subscribe(this, &EnemyOffRoadController::StopCar);
    object.Require<EnemyExplodeDamageReceiver>().OnExploded.Subscribe(this, &EnemyOffRoadController::ExplodeCar);
    MakeInvincibleEnemies();
}

void EnemyOffRoadController::ExposeEnemies(bool isExposed) {
    for (const Ref<SniperEnemyController>& rider : _attachedEnemies) {
        const bool isAlive = !rider->object.Require<EnemyHealth>().IsDead();
        // Exposing leaves out the dead and the driver: with a living gunner, a dead one and the
        // driver aboard, the living gunner alone gets his collider back.
        rider->object.Require<Collider>().SetEnabled(isExposed && isAlive && &rider->object != &_driverHealth->object);
    }
}

void EnemyOffRoadController::StartPatrol(std::vector<Ref<Transform>> patrolTargets, float /*waitPerTarget*/) {
    std::vector<Vec3> lap;
    std::ranges::transform(patrolTargets, std::back_inserter(lap), [](auto& target) { return target->Position(); });
    MoveTires();
    // The time is per lap, whatever its length: 200 units in 20 seconds is 10 units a second.
    TweenPath(transform, std::move(lap), _pathCompleteTime, {.isClosed = true, .lookAhead = LookAheadShare})
        .SetEase(Ease::Linear)
        .SetLoops(LoopForever);
}

void EnemyOffRoadController::SetPerceptionPosition(Transform& perceptionPosition) {
    _perceptionPosition = perceptionPosition;
    perceptionPosition.SetParent(nullptr);
}

void EnemyOffRoadController::MoveTires() {
    SpinTires(_tires, TireDegreesPerSecond);
}

void EnemyOffRoadController::StopTires() {
    HaltTires(_tires);
}

void EnemyOffRoadController::TaskOnNotify() {
    // The shot that kills the driver also raises the alarm, which must not set the car going again.
    if (std::exchange(_isNotified, true) || !_perceptionPosition || _driverHealth->IsDead()) {
        return;
    }
    KillTweens(transform);
    const Vec3 parkingPlace = _perceptionPosition->Position();
    TweenMove(transform, parkingPlace, ParkSeconds).SetEase(Ease::InOutBack, ParkOvershoot).OnComplete(this, [this] {
        StopTires();
    });
    TweenLookAt(transform, parkingPlace, ParkTurnSeconds);
}

void EnemyOffRoadController::StopCar() {
    KillTweens(transform);
    // A dead car can no longer be blown up, so blasts must now reach its riders themselves.
    ExposeEnemies(true);
    object.Require<EnemyHealth>().TakeDamage(LethalDamage);
    OnControllerDisabled(*this);
    // On a lap there is no parking move to halt the tires at its end, so it is done here.
    StopTires();
}

void EnemyOffRoadController::ExplodeCar(Vec3 point, Vec3 /*direction*/, float force, float radius) {
    BlowApart(object, _tankParts, point, force, radius, BlastLift);
    // The driver is among the riders, so his death in here can run StopCar, which ends the car's
    // tweens and halts its tires; this method does neither itself.
    CreateExplosion();
    OnControllerDisabled(*this);
}

void EnemyOffRoadController::CreateExplosion() {
    _explosionParticle->Play();
    const Vec3 center = transform.Position();
    for (const Ref<SniperEnemyController>& rider : _attachedEnemies) {
        if (auto* victim = rider->object.Get<IAreaDamageable>()) {
            // Beside the car rather than at the top of the scene, so that the fallen go when the map does.
            rider->transform.SetParent(transform.Parent());
            victim->TakeDamage(center, Normalized(rider->transform.Position() - center), LethalDamage, RiderBlastForce,
                               RiderBlastRadius);
        }
    }
}

} // namespace bw
