#pragma once

#include "soldier_modes/framework/damage/SoldierBullet.h"

namespace bw {

class Collider;

/// Flies through walls to the nearest thing on its line that it can hurt. Hit or miss, landing alerts the patrols.
class SniperBullet final : public SoldierBullet {
public:
    /// `bulletSpeed` is in units a frame on the way to a target, and in units a second without one.
    void FireBullet(float bulletSpeed, Vec3 moveDir, float damage);

private:
    Routine Hit(Ref<Collider> target, Vec3 point, Vec3 direction, float step);
    void LandFarAway();
};

} // namespace bw
