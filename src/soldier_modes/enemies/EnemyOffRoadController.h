#pragma once

#include "soldier_modes/enemies/PatrolEnemyController.h"

namespace bw {

class EnemyHealth;
class ParticleSystem;
class Rigidbody;
class SniperEnemyController;

/// A car that laps its route and, once alerted, parks at its perception position if it has one. Those aboard do the
/// shooting. It stops and counts as dead without its driver; a blast wrecks it and kills them all.
class EnemyOffRoadController final : public PatrolEnemyController {
public:
    /// The seconds of one lap.
    float _pathCompleteTime = 1;
    std::vector<Ref<Transform>> _tires;
    Ref<EnemyHealth> _driverHealth;
    /// The pieces of the wreck.
    std::vector<Ref<Rigidbody>> _tankParts;
    /// Everyone aboard, the driver included.
    std::vector<Ref<SniperEnemyController>> _attachedEnemies;
    Ref<ParticleSystem> _explosionParticle;

    /// A lap goes from where the car stands through the targets and back.
    void StartPatrol(std::vector<Ref<Transform>> patrolTargets, float waitPerTarget) override;
    void SetPerceptionPosition(Transform& perceptionPosition) override;

    /// The driver has died.
    void StopCar();
    /// Hides those aboard from blasts, which then meet only the car.
    void MakeInvincibleEnemies() { ExposeEnemies(false); }
    void MoveTires();
    void StopTires();
    void CreateExplosion();

private:
    void OnEnable() override;
    void OnStart() override;

    void TaskOnNotify();
    void ExplodeCar(Vec3 point, Vec3 direction, float force, float radius);
    void ExposeEnemies(bool isExposed);

    bool _isNotified = false;
};

} // namespace bw
