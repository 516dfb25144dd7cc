/*
 * Guards the player's health with the active and death flags, and turns the last bullet into a
 * timed reload.
 */
#include "soldier_modes/framework/mission/ShooterController.h"

#include "soldier_modes/framework/mission/SoldierModData.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"

namespace bw {

void ShooterController::OnCreate() {
    auto& mission = object.Require<SoldierModeController>();
    mission.OnModeStart.Subscribe(this, &ShooterController::ActivateMode);
    mission.SubscribeToOutcome(this, &ShooterController::DeactivateMode);
}

bool ShooterController::LoseHealth(float damage) {
    if (_isDead || !_isModeActive) {
        return false;
    }
    SoldierProperty<float>& health = _sniperModData->InGameHealth;
    health.Set(health.Get() - damage);
    // Set announces the new health before this line runs, so its watchers still find _isDead
    // false.
    _isDead = health.Get() <= 0;
    return true;
}

void ShooterController::ReduceMagazine() {
    SoldierProperty<int>& magazine = _sniperModData->InGameMagazine;
    magazine.Set(magazine.Get() - 1);
    // Only the step from 1 to 0 starts a reload, so callers must not spend bullets while one is
    // running.
    if (magazine.Get() == 0) {
        StartRoutine(Reload());
    }
}

Routine ShooterController::Reload() {
    _isReloading = true;
    OnMagazineEmpty();
    co_await Seconds(ReloadLeadIn);
    OnReloadBegins();
    _sniperModData->OnReloading(_sniperModData->ReloadSpeed.Get());
    co_await Seconds(_sniperModData->ReloadSpeed.Get());
    OnReloadEnds();
    // Filled before the flag clears, so watchers of the magazine still see IsReloading() true.
    _sniperModData->Reload();
    _isReloading = false;
}

} // namespace bw
