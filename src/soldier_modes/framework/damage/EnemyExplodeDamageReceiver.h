#pragma once

#include "engine/scene/Component.h"
#include "soldier_modes/framework/damage/Damageable.h"

namespace bw {

/// Lets blasts hurt the EnemyHealth on its object, which also needs a collider for them to find.
class EnemyExplodeDamageReceiver final : public Component, public IAreaDamageable {
public:
    /// An enemy that a blast has reached is dead. Carries the point, direction, force and radius of the first blast,
    /// whichever killed it.
    Event<Vec3, Vec3, float, float> OnExploded;

    void TakeDamage(Vec3 forcePoint, Vec3 forceDirection, float baseDamage, float explosionForce,
                    float explosionRadius) override;

private:
    bool _isSubscribed = false;
};

} // namespace bw
