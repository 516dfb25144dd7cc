/*
 * Bursts the barrel at the first hit and deals the area damage after a delay. TakeDamage swaps the
 * barrel's own collider for those of its pieces and frees them; DealAreaDamage then reaches
 * neighbours through their damage interfaces, so another TNT in range starts its own delay and a
 * row goes off in sequence.
 */
#include "soldier_modes/framework/damage/TNT.h"

#include "core/sound/SoundManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace bw {
namespace {

constexpr float LethalDamage = 999999;

} // namespace

void TNT::TakeDamage(Vec3 /*forcePoint*/, Vec3 /*forceDirection*/, float /*baseDamage*/) {
    // Set before anything else, so further hits during the delay start no second blast.
    if (std::exchange(_isTriggered, true)) {
        return;
    }
    object.Require<Collider>().SetEnabled(false);
    SetPiecesSolid(true);
    for (Rigidbody* piece : object.GetAllInChildren<Rigidbody>()) {
        piece->SetKinematic(false);
    }
    _explosion->Play();
    SoundManager::Instance()->PlayTNTExplosionSound();
    ExtensionMethods::Delay(
        *this, [this] { DealAreaDamage(); }, _areaDamageDelay);
}

void TNT::SetPiecesSolid(bool isSolid) {
    for (const Rigidbody* piece : object.GetAllInChildren<Rigidbody>()) {
        if (auto* hull = piece->object.Get<MeshCollider>()) {
            hull->SetEnabled(isSolid);
        }
    }
}

void TNT::DealAreaDamage() {
    const Vec3 center = transform.Position();
    for (const Collider* collider : Physics::OverlapSphere(center, _explosiveRadius)) {
        const Vec3 direction = Normalized(collider->transform.Position() - center);
        if (auto* target = collider->object.Get<IDamageable>()) {
            target->TakeDamage(center, direction, LethalDamage);
        }
        // An object may offer either interface or both, and one with both takes both calls.
        if (auto* target = collider->object.Get<IAreaDamageable>()) {
            target->TakeDamage(center, direction, LethalDamage, _explosionForce, 0);
        }
    }
    OnExploded();
}

} // namespace bw
