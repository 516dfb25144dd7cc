#pragma once

#include "engine/tween/Tween.h"
#include "soldier_modes/enemies/GroundPatrolEnemy.h"

namespace bw {

class EnemyHealth;
class MeshRenderer;
class Rigidbody;

/// A tank that drives its route with its turret scanning, and once alerted takes up its position and shells the
/// player. Only blasts hurt it.
class EnemyTankController final : public GroundPatrolEnemy {
public:
    std::vector<Ref<Transform>> _tires;
    bool _rotateTireReverse = false;
    /// The turret.
    Ref<Transform> _tankHead;
    /// What flies off the wreck, and what is left crumpled.
    std::vector<Ref<Rigidbody>> _tankParts;
    std::vector<Ref<MeshRenderer>> _destructionBlendShapes;

    void DisableController() override;
    void MoveTires();
    void StopTires();
    /// Makes the turret's scan, paused; the next two play and pause it.
    void CreateHeadSequence();
    void CheckEnemiesAnimation() { _headSequence.Play(); }
    void StopCheckEnemiesAnimation() { _headSequence.Pause(); }

private:
    void OnCreate() override;
    Routine PatrolTo(Vec3 destination) override;
    Routine Fight() override;
    void OnStep() override;

    void ExplodeParts(Vec3 point, Vec3 direction, float force, float radius);

    Sequence _headSequence;
    bool _aimsOnTheMove = false;
};

/// Leads from a piece of a tank to that tank's health.
class EnemyTankPart final : public Component {
public:
    Ref<bw::EnemyHealth> EnemyHealth;
};

} // namespace bw
