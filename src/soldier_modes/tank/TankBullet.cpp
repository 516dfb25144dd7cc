#include "soldier_modes/tank/TankBullet.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Random.h"
#include "soldier_modes/framework/damage/BuildingPart.h"

namespace bw {
namespace {

constexpr float ShellRadius = 0.5F;
constexpr float UpwardDamageFactor = 100;
/// The other chunks above the blast vanish, which keeps the heap small.
constexpr float ChanceToFall = 0.6F;

} // namespace

std::optional<RaycastHit> TankBullet::FindTarget(const Ray& line) const {
    // Limbs too: they are all that a vehicle's crew has for a shell to burst on.
    return Physics::SphereCast(line, ShellRadius, {MissionMasks::Bodies | MissionMasks::Limbs});
}

void TankBullet::CreateUpwardCollisionCheck() {
    const Vec3 above = transform.Position() + Axis::Up * _explosionRadius;
    for (Collider* collider : Physics::OverlapSphere(above, _explosionRadius)) {
        DamageOnce(*collider, Damage * UpwardDamageFactor);
        auto* body = collider->object.Get<Rigidbody>();
        auto* chunk = collider->object.Get<BuildingPart>();
        if (!body || !chunk) {
            continue;
        }
        if (Random::Value() < ChanceToFall) {
            body->SetKinematic(false);
        } else {
            chunk->Crumble();
        }
    }
}

} // namespace bw
