#pragma once

#include "soldier_modes/framework/aiming/AimingModeController.h"
#include "soldier_modes/framework/damage/SoldierBullet.h"
#include "soldier_modes/hold_to_fire/HoldToFireController.h"

namespace bw {

/// The shotgun: every shot alerts the map, hurts the first limb or barrel on its line, and takes a giant's part off.
class ShotgunShooterController final : public HoldToFireController {
private:
    void FireAlong(const Ray& line) override;
};

/// The same shot for a weapon's bullet template: it lands at once, and the bullet flies there for show.
class ShotgunBullet final : public SoldierBullet {
public:
    LayerMask _damageableLayer = MissionMasks::Limbs;

    void FireBullet(Vec3 shootDirection, float bulletSpeed, float damage);
};

using ShotgunShooterModController = AimingModeController;

} // namespace bw
