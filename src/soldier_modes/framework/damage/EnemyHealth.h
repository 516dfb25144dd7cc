#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// The life of one mission enemy.
class EnemyHealth final : public Component {
public:
    explicit EnemyHealth(float health = 100) { SetHealth(health); }

    /// After a killing hit its handlers still see `IsDead` false.
    Event<> OnEnemyDie;
    /// Carries the share of health that is left, which may be below 0.
    Event<float> OnDamageTaken;

    bool IsDead() const { return _isDead; }
    void SetHealth(float health) { _health = _inGameHealth = health; }
    /// True when this hit killed.
    bool TakeDamage(float damageBy);
    /// Kills without a hit, and so without a sound.
    void Execute();

private:
    float _health = 0;
    float _inGameHealth = 0;
    bool _isDead = false;
};

} // namespace bw
