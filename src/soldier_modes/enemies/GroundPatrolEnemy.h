#pragma once

#include "soldier_modes/enemies/ArmedPatrolEnemy.h"

namespace bw {

class ParticleSystem;

/// What the soldier and the tank share: they go round a route, raise a warning mark at the first alert, and then
/// fight until the `EnemyHealth` on their object dies.
class GroundPatrolEnemy : public ArmedPatrolEnemy {
public:
    /// A move ends this far from its destination.
    static constexpr float AcceptedArrivalDistance = 1;

    Ref<ParticleSystem> _warningParticle;
    float _moveSpeed = 1;

    void StartPatrol(std::vector<Ref<Transform>> patrolTargets, float waitPerTarget) final;
    /// The alert. Only the first counts, and none does before `SetInitials`.
    void StartShootingToPlayer();
    /// Death. Overrides call this first.
    virtual void DisableController();
    void StopWarningParticle();

protected:
    void OnCreate() override;
    void OnEnable() override;

    /// One leg of the route, up to the start of the wait at its end.
    virtual Routine PatrolTo(Vec3 destination) = 0;
    virtual Routine Fight() = 0;

    /// Turns to the destination over `turnSeconds` while moving there in a straight line.
    Routine GoToDestination(Vec3 destination, float turnSeconds);
    /// Runs after each frame's step of a move.
    virtual void OnStep() {}

private:
    Routine Patrol(std::vector<Ref<Transform>> targets, float waitPerTarget);

    RoutineHandle _patrolCO;
    RoutineHandle _shootingCO;
    bool _isShooting = false;
    bool _isDead = false;
};

} // namespace bw
