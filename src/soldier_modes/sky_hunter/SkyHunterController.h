#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Animator;
class SniperModData;

/// The sky hunter's player, beside the mission's controller: each tap fires one bullet at the tapped point.
class SkyHunterController : public Component {
public:
    Ref<SniperModData> _soldierModData;
    /// Units per second.
    float _bulletSpeed = 100;
    Ref<Transform> _helicopterRoot;
    /// The layers that a tap can land on.
    LayerMask _hitLayer = AllLayers;

    /// Ignored outside the mission, and after death.
    void TakeDamage(float damage);
    bool IsReloading() const { return _isReloading; }

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void ActivateMode() { _isModeActive = true; }
    void DeactivateMode() { _isModeActive = false; }
    Vec3 AimPoint(Vec2 touch) const;
    void Shoot(Vec3 target);
    void ReduceMagazine();
    Routine Reload();

    Ref<Animator> _animator;
    Ref<Transform> _soldierCharacter;
    bool _isDead = false;
    bool _isModeActive = false;
    bool _isReloading = false;
};

} // namespace bw
