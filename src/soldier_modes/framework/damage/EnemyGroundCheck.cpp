/*
 * Compares the ground distance, frame by frame, with the one recorded at the start, and deals a
 * fatal blast hit once the ground has sunk too far. A frame with near ground resets the countdown,
 * so one odd reading kills nobody.
 */
#include "soldier_modes/framework/damage/EnemyGroundCheck.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "soldier_modes/framework/damage/EnemyExplodeDamageReceiver.h"
#include "soldier_modes/framework/damage/EnemyHealth.h"

namespace bw {
namespace {

constexpr float FatalDrop = 0.5F;
constexpr float FallDamage = 999;

} // namespace

void EnemyGroundCheck::OnCreate() {
    _enemyHealth = object.Require<EnemyHealth>();
    _hasMeshColliderOnStart = MeasureGround().has_value();
}

void EnemyGroundCheck::Update() {
    if (_isKilledByFallDamage || _enemyHealth->IsDead() || !_hasMeshColliderOnStart) {
        return;
    }
    if (GetGroundDistance() - _nearestGroundY <= FatalDrop) {
        _fallLife = FallFrames;
        return;
    }
    // From 2, the first low frame leaves 1 and the second leaves 0, which kills.
    --_fallLife;
    if (auto* receiver = object.Get<EnemyExplodeDamageReceiver>(); receiver && _fallLife <= 0) {
        _isKilledByFallDamage = true;
        receiver->TakeDamage({}, {}, FallDamage, 0, 0);
    }
}

std::optional<float> EnemyGroundCheck::MeasureGround() const {
    constexpr QueryFilter Footing{.mask = ~MaskOf(Layers::Enemy, Layers::RagdollPart), .includeTriggers = false};
    // Begins a unit up, so the ray does not start inside the floor at the feet.
    const auto hit = Physics::Raycast({transform.Position() + Axis::Up, -Axis::Up}, Footing);
    if (!hit || !dynamic_cast<const MeshCollider*>(hit->collider)) {
        return std::nullopt;
    }
    return hit->distance;
}

} // namespace bw
