#pragma once

#include "engine/tween/Tween.h"
#include "soldier_modes/framework/mission/EnemyController.h"
#include "soldier_modes/framework/mission/WeightedIntegerSelector.h"

namespace bw {

class Animator;
class CommandoModeController;
class CommandoSpawnPoint;
class ParticleSystem;

/// Jumps into cover, where bullets can first hurt him, and then steps out and back over and over, firing a burst each
/// time. His object also has an animator, an `EnemyHealth` and an `EnemyRagdoll`.
class CommandoEnemy final : public EnemyController {
public:
    Ref<Transform> bulletSpawnPoint;
    Ref<ParticleSystem> bulletMuzzleParticle;

    void Setup(CommandoSpawnPoint& point, CommandoModeController& controller);

private:
    void OnCreate() override;

    void Land();
    Routine MovementLoop();
    void Step(Vec3 offset);
    Routine FireBurst();
    void FireBullet();
    Quat LevelRotationTowards(Vec3 point) const;
    void TaskOnDeath();

    Ref<CommandoSpawnPoint> spawnPoint;
    Ref<Animator> animator;
    Ref<CommandoModeController> _commandoModeController;
    WeightedIntegerSelector weightedIntegerSelector;
    /// Facing the soldier.
    Quat initialRot;
    Tween moveTween;
};

} // namespace bw
