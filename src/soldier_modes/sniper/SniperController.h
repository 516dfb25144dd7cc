#pragma once

#include "soldier_modes/framework/aiming/AimingModeController.h"
#include "soldier_modes/scope/ScopeController.h"

namespace bw {

/// The sniper, whose weapon fires a `SniperBullet`.
class SniperController final : public ScopeController {
public:
    float _bulletSpeed = 1;
    /// How far along the aim the bullet starts.
    float _bulletSpawnOffset = 0;

private:
    void FireShot(const Ray& aim) override;
};

using SniperModeController = AimingModeController;

} // namespace bw
