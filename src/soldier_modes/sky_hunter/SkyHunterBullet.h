#pragma once

#include "soldier_modes/framework/damage/SoldierBullet.h"

namespace bw {

/// The sky hunter's bullet, tip along +z, beside a kinematic body. It flies to the tapped point, and each surface on
/// the way says whether it passes.
class SkyHunterBullet final : public SoldierBullet {
public:
    void Setup(Vec3 targetPos, float bulletSpeed, float damage);
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Fly(Vec3 target, float speed);
    void StopWithImpact();
};

} // namespace bw
