#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "soldier_modes/framework/damage/Damageable.h"

namespace bw {

class EnemyHealth;
class EnemyRagdoll;
class ParticleSystem;
class Rigidbody;

/// One limb of an EnemyRagdoll, on the object that has the limb's body and collider.
class RagdollPart final : public Component, public IDamageable {
public:
    Ref<Rigidbody> rb;
    Ref<EnemyRagdoll> enemyRagdoll;
    bool isInvincible = false;
    /// Cleared by the first hit.
    bool hasHitParticle = false;
    bool hasDeathParticle = false;
    Template<ParticleSystem> hitParticle;
    Vec3 particleOffset;
    Template<ParticleSystem> onDeathParticle;

    void TakeDamage(Vec3 forcePoint, Vec3 forceDirection, float baseDamage) override;

private:
    void PlayOnDeathParticle();
};

/// Lets a figure take hits limb by limb, and go limp when one kills it or a blast does. It sits beside the figure's
/// Animator and EnemyHealth. A limp figure moves to `Layers::NonDamageable`, out of the way of later shots.
class EnemyRagdoll final : public Component {
public:
    /// The push of the killing hit.
    float forceAmount = 40;
    /// The puff of every hit.
    Template<ParticleSystem> bloodParticle;
    /// The hips first.
    std::vector<Ref<Rigidbody>> rigidBodies;

    /// `hitParticle` runs afterwards if the enemy is dead.
    void HandleShot(Vec3 forcePoint, Vec3 forceDirection, RagdollPart& hitPart, float totalDamage,
                    const std::function<void()>& hitParticle);
    /// Goes limp and is thrown up and forward.
    void EnableRagdollDirect();
    void EnableRagdollHit() { SetInvincible(false); }
    void CommandoOnlyInvincible() { SetInvincible(true); }
    /// Makes it fall faster.
    void AddConstantForceToRbs();
    /// For builders: takes all bodies under this object and makes each a RagdollPart.
    void SetRagdoll();

private:
    void OnCreate() override;
    void ApplyForce() { EnableRagdollDirect(); }
    void GoLimp();
    void SetInvincible(bool isInvincible);

    Ref<EnemyHealth> enemyHealth;
};

} // namespace bw
