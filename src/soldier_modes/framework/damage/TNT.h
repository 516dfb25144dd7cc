#pragma once

#include "engine/scene/Component.h"
#include "soldier_modes/framework/damage/Damageable.h"

namespace bw {

class ParticleSystem;

/// An explosive barrel. Its object has the collider that shots hit, and under it are the kinematic pieces that it
/// bursts into. It goes off once, and a moment later kills all that is near, setting off other barrels too.
class TNT final : public Component, public IDamageable {
public:
    Ref<ParticleSystem> _explosion;
    float _explosiveRadius = 12;
    float _areaDamageDelay = 0.15F;
    float _explosionForce = 20;
    /// The damage has been dealt.
    Event<> OnExploded;

    bool IsTriggered() const { return _isTriggered; }
    void TakeDamage(Vec3 forcePoint, Vec3 forceDirection, float baseDamage) override;

private:
    void OnCreate() override { SetPiecesSolid(false); }
    void SetPiecesSolid(bool isSolid);
    void DealAreaDamage();

    bool _isTriggered = false;
};

} // namespace bw
