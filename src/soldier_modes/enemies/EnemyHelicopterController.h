#pragma once

#include "soldier_modes/enemies/ArmedPatrolEnemy.h"

namespace bw {

class EnemyHealth;
class ParticleSystem;
class PathComponent;
class Rigidbody;

/// A helicopter that hovers along the path on its parent object until it is alerted, and then circles through its
/// shoot positions, firing. A blast wrecks it on the spot; without its pilot it first dives to its perception position,
/// which it must have been given.
class EnemyHelicopterController final : public ArmedPatrolEnemy {
public:
    float _pathFollowSpeed = 0;
    /// The rates at which it catches up with its heading and its place on the path.
    float _rotationSpeed = 2;
    float _positionLerp = 2;
    Ref<Transform> _propellerMain;
    Ref<Transform> _propellerSide;
    bool _isPatrolling = false;
    Ref<EnemyHealth> _driverHealth;
    Ref<ParticleSystem> _explodeParticle;
    std::vector<Ref<Rigidbody>> _helicopterParts;
    Ref<ParticleSystem> _shootParticle;

    /// The targets are the shoot positions.
    void StartPatrol(std::vector<Ref<Transform>> patrolTargets, float waitPerTarget) override;
    /// The crash point.
    void SetPerceptionPosition(Transform& perceptionPosition) override;
    /// The pilot has died.
    void StopCar();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    void MoveParts();
    void ShootPlayer();
    Routine Attack();
    Routine KeepShooting();
    void ExplodeCar(Vec3 point, Vec3 direction, float force, float radius);

    std::vector<Ref<Transform>> _shootPositions;
    Ref<PathComponent> _path;
    float _distanceTravelled = 0;
    bool _isStartShooting = false;
    bool _isWrecked = false;
};

} // namespace bw
