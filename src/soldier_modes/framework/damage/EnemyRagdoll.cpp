/*
 * Routes hits on single limbs into one shared health and turns the figure from animated to
 * physical when it dies. A shot enters at the limb, whose HandleShot call lowers the health; a
 * blast arrives through the receiver's OnExploded event instead. Both ways can end in GoLimp,
 * which works on rigidBodies, so that list must be filled first, as SetRagdoll does.
 */
#include "soldier_modes/framework/damage/EnemyRagdoll.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "soldier_modes/framework/AllUnder.h"
#include "soldier_modes/framework/damage/EnemyExplodeDamageReceiver.h"
#include "soldier_modes/framework/damage/EnemyHealth.h"

namespace bw {
namespace {

constexpr float DeathParticleHeight = 2;
constexpr float BlastImpulsePerForce = 30;
constexpr float ExtraWeight = 120;

} // namespace

void RagdollPart::TakeDamage(Vec3 forcePoint, Vec3 forceDirection, float baseDamage) {
    if (isInvincible) {
        return;
    }
    if (std::exchange(hasHitParticle, false)) {
        Instantiate(hitParticle, transform.Position() + particleOffset);
    }
    enemyRagdoll->HandleShot(forcePoint, forceDirection, *this, baseDamage, [this] { PlayOnDeathParticle(); });
}

void RagdollPart::PlayOnDeathParticle() {
    if (hasDeathParticle) {
        Instantiate(onDeathParticle, transform.Position() + Axis::Up * DeathParticleHeight);
    }
}

void EnemyRagdoll::OnCreate() {
    enemyHealth = object.Require<EnemyHealth>();
    if (auto* receiver = object.Get<EnemyExplodeDamageReceiver>()) {
        receiver->OnExploded.Subscribe(this, &EnemyRagdoll::ApplyForce);
    }
}

void EnemyRagdoll::HandleShot(Vec3 forcePoint, Vec3 forceDirection, RagdollPart& hitPart, float totalDamage,
                              const std::function<void()>& hitParticle) {
    if (bloodParticle) {
        Instantiate(bloodParticle, forcePoint);
    }
    // True for the killing hit alone. Going limp comes before the push, because a kinematic body
    // does not react to forces.
    if (enemyHealth->TakeDamage(totalDamage)) {
        GoLimp();
        hitPart.rb->AddForceAtPosition(forceDirection * forceAmount, forcePoint, ForceMode::VelocityChange);
    }
    // EnemyHealth is marked dead before TakeDamage returns, so the killing hit already passes this
    // test.
    if (hitParticle && enemyHealth->IsDead()) {
        hitParticle();
    }
}

void EnemyRagdoll::EnableRagdollDirect() {
    GoLimp();
    // With the default force of 40 this is 40 * 30 = 1200 upward and 1200 forward.
    const Vec3 impulse = (Axis::Up + transform.Forward()) * forceAmount * BlastImpulsePerForce;
    rigidBodies.at(0)->AddForceAtPosition(impulse, transform.Position(), ForceMode::Impulse);
}

void EnemyRagdoll::AddConstantForceToRbs() {
    for (const auto& body : rigidBodies) {
        body->constantForce = -Axis::Up * ExtraWeight;
    }
}

void EnemyRagdoll::SetRagdoll() {
    rigidBodies = AllUnder<Rigidbody>(object);
    for (const auto& body : rigidBodies) {
        // Reusing a part keeps its effect settings when SetRagdoll runs again.
        auto* existing = body->object.Get<RagdollPart>();
        RagdollPart& part = existing ? *existing : body->object.Add<RagdollPart>();
        part.rb = body;
        part.enemyRagdoll = this;
        body->object.SetLayer(Layers::RagdollPart);
    }
}

void EnemyRagdoll::GoLimp() {
    // An enabled Animator would keep posing the limbs against the physics.
    object.Require<Animator>().SetEnabled(false);
    SetInvincible(true);
    for (const auto& body : rigidBodies) {
        body->object.SetLayer(Layers::NonDamageable);
        body->SetKinematic(false);
    }
}

void EnemyRagdoll::SetInvincible(bool isInvincible) {
    for (const auto& body : rigidBodies) {
        body->object.Require<RagdollPart>().isInvincible = isInvincible;
    }
}

} // namespace bw
