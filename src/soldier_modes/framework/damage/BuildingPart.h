#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "soldier_modes/framework/damage/Damageable.h"

namespace bw {

/// A chunk of a building, with a kinematic body that a blast sets loose.
class BuildingPart final : public Component, public IAreaDamageable {
public:
    /// Raised just before the chunk vanishes.
    Event<> OnCrumbled;

    void Crumble() {
        OnCrumbled();
        object.SetActive(false);
    }

    void TakeDamage(Vec3 forcePoint, Vec3 /*forceDirection*/, float /*baseDamage*/, float explosionForce,
                    float explosionRadius) override {
        auto& body = object.Require<Rigidbody>();
        object.SetLayer(Layers::NonDamageable);
        body.SetKinematic(false);
        body.AddExplosionForce(explosionForce, forcePoint, explosionRadius, UpwardsModifier, ForceMode::Impulse);
    }

private:
    static constexpr float UpwardsModifier = 5;
};

} // namespace bw
