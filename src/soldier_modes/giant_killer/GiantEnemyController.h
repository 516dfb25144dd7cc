#pragma once

#include "engine/animation/Animator.h"
#include "soldier_modes/framework/mission/EnemyInitializer.h"

namespace bw {

/// A giant, beside its `EnemyHealth`. It never fights back, and only reports its death.
class GiantEnemyController final : public EnemyController {
private:
    void OnCreate() override {
        object.Require<EnemyHealth>().OnEnemyDie.Subscribe(this, [this] { OnControllerDisabled(*this); });
    }
};

using GiantEnemyInitializer = EnemyInitializer;

/// Has the `Animator` on its object topple the giant when it dies.
class GiantAnimation final : public Component {
public:
    Ref<EnemyHealth> enemyHealth;

    void TaskOnDeath() { object.Require<Animator>().SetTrigger("DeathTrigger"); }

private:
    void OnEnable() override { Listen(enemyHealth->OnEnemyDie, &GiantAnimation::TaskOnDeath); }
};

} // namespace bw
