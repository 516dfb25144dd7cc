#pragma once

#include "soldier_modes/framework/mission/ShooterController.h"

namespace bw {

class Animator;

/// The sky hunter's player, beside the mission's controller: each tap fires one bullet at the tapped point.
class SkyHunterController final : public ShooterController {
public:
    /// Units per second.
    float _bulletSpeed = 100;
    Ref<Transform> _helicopterRoot;
    /// The layers that a tap can land on.
    LayerMask _hitLayer = AllLayers;

    /// Ignored outside the mission, and after death.
    void TakeDamage(float damage) { LoseHealth(damage); }

private:
    void OnStart() override;
    void Update() override;

    void OnReloadBegins() override;
    void OnReloadEnds() override;
    Vec3 AimPoint(Vec2 touch) const;
    void Shoot(Vec3 target);

    Ref<Animator> _animator;
    Ref<Transform> _soldierCharacter;
};

} // namespace bw
