#pragma once

#include "soldier_modes/framework/aiming/AimingModeController.h"
#include "soldier_modes/scope/ScopeController.h"

namespace bw {

/// The tank's commander, whose weapon fires a `TankBullet`. The turret and its gun follow the view.
class TankController final : public ScopeController {
public:
    float _bulletSpeed = 1;
    /// How far from the camera the shell starts.
    float _bulletSpawnOffset = 0;
    float _explosionRadius = 0;
    float _explosionForce = 0;
    Ref<Transform> _turret;
    Ref<Transform> _gun;

private:
    void Update() override;
    void FireShot(const Ray& aim) override;
    void PlayReloadAnimation() override {}
};

using TankModController = AimingModeController;

} // namespace bw
