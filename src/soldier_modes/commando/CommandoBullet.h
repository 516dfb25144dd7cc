#pragma once

#include "soldier_modes/framework/damage/SoldierBullet.h"

namespace bw {

/// The commando's bullet, tip along +z. It flies straight to the tapped point and stops at the first thing it touches.
class CommandoBullet final : public SoldierBullet {
public:
    /// Units per second.
    float speed = 5;

    void Setup(Vec3 target, Transform& spawnPoint, float damage);
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Fly(Ref<Transform> spawnPoint);

    Vec3 targetPosition;
    Vec3 moveDirection;
};

} // namespace bw
