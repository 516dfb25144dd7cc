#pragma once

#include "engine/physics/Physics.h"
#include "soldier_modes/framework/aiming/AimingModeController.h"
#include "soldier_modes/framework/damage/EnemyHealth.h"
#include "soldier_modes/hold_to_fire/HoldToFireController.h"

namespace bw {

/// The automatic rifle: each shot is an instant ray that hurts the first enemy on it.
class AutoRiflerController final : public HoldToFireController {
private:
    void FireAlong(const Ray& line) override {
        const auto hit = Physics::Raycast(line, {_damageableLayer});
        if (auto* health = hit ? hit->HitObject().Get<EnemyHealth>() : nullptr) {
            health->TakeDamage(_sniperModData->BulletDamage.Get());
        }
    }
};

using AutoRiflerModController = AimingModeController;

} // namespace bw
