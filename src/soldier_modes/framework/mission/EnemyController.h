#pragma once

#include "engine/scene/Component.h"
#include "soldier_modes/framework/damage/EnemyHealth.h"

namespace bw {

/// The base of every mission enemy, on the object that has its EnemyHealth.
class EnemyController : public Component {
public:
    /// Of each of its shots.
    float Damage = 0;
    /// The enemy raises this when it dies. The map counts it once, however often it does.
    Event<EnemyController&> OnControllerDisabled;

    void InitProperties(float health, float damage) {
        object.Require<EnemyHealth>().SetHealth(health);
        Damage = damage;
    }
};

enum class ModEnemyType { Mini, Giant, Boss, Vehicle };

/// Marks an enemy that takes its health and damage from its initializer. One without keeps what it was built with.
class EnemyTypeHolder final : public Component {
public:
    explicit EnemyTypeHolder(ModEnemyType type = ModEnemyType::Mini) : EnemyType(type) {}

    ModEnemyType EnemyType;
};

} // namespace bw
