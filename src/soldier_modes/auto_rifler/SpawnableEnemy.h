#pragma once

#include "engine/scene/Template.h"
#include "soldier_modes/framework/mission/EnemyController.h"

namespace bw {

class ParticleSystem;

/// A runner that makes straight for the soldier, and hurts him if it arrives. Arrived or shot, it counts as gone.
class SpawnableEnemy final : public EnemyController {
public:
    /// What the pop at its release grows it to.
    static constexpr float GrownScale = 2.9799F;
    static constexpr float ArrivalDamage = 10;

    Template<ParticleSystem> deathParticle;
    bool useSpawnAnim = true;

    void Setup(Transform& targetTransform, float moveDuration);
    void DisableEnemy();

private:
    Routine Run(Ref<Transform> target, float duration);
};

} // namespace bw
