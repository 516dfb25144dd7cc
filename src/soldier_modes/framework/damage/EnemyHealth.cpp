#include "soldier_modes/framework/damage/EnemyHealth.h"

#include "core/sound/SoundManager.h"

namespace bw {

bool EnemyHealth::TakeDamage(float damageBy) {
    if (_inGameHealth <= 0) {
        return false;
    }
    _inGameHealth -= damageBy;
    OnDamageTaken(_inGameHealth / _health);
    if (_inGameHealth > 0) {
        return false;
    }
    OnEnemyDie();
    SoundManager::Instance()->PlayEnemyHitSound();
    _isDead = true;
    return true;
}

void EnemyHealth::Execute() {
    // Health at 0 without `_isDead` is a killing hit whose handlers are still running.
    if (_isDead || _inGameHealth <= 0) {
        return;
    }
    _inGameHealth = 0;
    _isDead = true;
    OnDamageTaken(0);
    OnEnemyDie();
}

} // namespace bw
