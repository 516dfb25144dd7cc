/*
 * Follows the enemy with a bar that is detached from it at the first hit. UpdateHealthBar and
 * DisableHealthBar switch `_isActive`, and LateUpdate moves the bar only while that is set.
 */
#include "soldier_modes/framework/hud/EnemyHealthBar.h"

#include "engine/ui/UiImage.h"
#include "soldier_modes/framework/damage/EnemyHealth.h"

namespace bw {

void EnemyHealthBar::OnCreate() {
    // Measured while the bar is still in its built place, before anything detaches it.
    _offset = _healthBarParent->transform.Position() - transform.Position();
    DisableHealthBar();
    auto& health = object.Require<EnemyHealth>();
    health.OnDamageTaken.Subscribe(this, &EnemyHealthBar::UpdateHealthBar);
    health.OnEnemyDie.Subscribe(this, &EnemyHealthBar::DisableHealthBar);
}

void EnemyHealthBar::UpdateHealthBar(float normalizedHealth) {
    if (_hideAlways) {
        return;
    }
    // Only the hit that turns the bar on detaches and shows it; later hits just change the fill.
    if (!std::exchange(_isActive, true)) {
        _healthBarParent->transform.SetParent(nullptr);
        _healthBarParent->SetActive(true);
    }
    _healthBar->fillAmount = Clamp01(normalizedHealth);
}

void EnemyHealthBar::DisableHealthBar() {
    _isActive = false;
    if (_healthBarParent) {
        _healthBarParent->SetActive(false);
    }
}

void EnemyHealthBar::LateUpdate() {
    if (_isActive) {
        _healthBarParent->transform.SetPosition(transform.Position() + _offset);
    }
}

} // namespace bw
