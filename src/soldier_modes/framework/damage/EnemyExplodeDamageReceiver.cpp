/*
 * Passes a blast's damage to EnemyHealth and turns the death that may follow into OnExploded.
 */
#include "soldier_modes/framework/damage/EnemyExplodeDamageReceiver.h"

#include "engine/physics/Collider.h"
#include "soldier_modes/framework/damage/EnemyHealth.h"

namespace bw {

void EnemyExplodeDamageReceiver::TakeDamage(Vec3 forcePoint, Vec3 forceDirection, float baseDamage,
                                            float explosionForce, float explosionRadius) {
    auto& health = object.Require<EnemyHealth>();
    // Subscribes before the damage, so that a first blast that kills is still reported, and just
    // once, so that later blasts add no second report.
    if (!std::exchange(_isSubscribed, true)) {
        health.OnEnemyDie.Subscribe(this, [=, this] {
            if (auto* capsule = object.Get<CapsuleCollider>()) {
                capsule->SetEnabled(false);
            }
            OnExploded(forcePoint, forceDirection, explosionForce, explosionRadius);
        });
    }
    health.TakeDamage(baseDamage);
}

} // namespace bw
