#pragma once

#include "engine/scene/Component.h"

namespace bw {

class ParticleSystem;
class TrailRenderer;

/// The base of the player's bullets. One that has landed is hidden rather than destroyed.
class SoldierBullet : public Component {
public:
    /// Both are optional. The effect is a child of the bullet, and is left behind where that lands.
    Ref<TrailRenderer> _trailRenderer;
    Ref<ParticleSystem> _impactParticle;
    float Damage = 0;

    void DeactivateOnly() { object.SetActive(false); }
    void DeactivateWithImpact();
    /// With the effect at a point of a surface, facing out of it.
    void DeactivateWithImpact(Vec3 targetPos, Vec3 normal);
    void ResetBullet() {}

protected:
    void OnStart() override;
};

} // namespace bw
