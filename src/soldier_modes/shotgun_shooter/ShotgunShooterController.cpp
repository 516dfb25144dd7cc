#include "soldier_modes/shotgun_shooter/ShotgunShooterController.h"

#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "soldier_modes/framework/aiming/SniperControllerGlobalEvents.h"
#include "soldier_modes/giant_killer/GiantPart.h"

namespace bw {
namespace {

/// Returns where the shot landed, if it did.
std::optional<Vec3> Blast(const Ray& line, LayerMask layers, float damage) {
    const auto hit = Physics::Raycast(line, {layers});
    if (!hit) {
        return {};
    }
    const SceneObject& target = hit->HitObject();
    if (auto* damageable = target.Get<IDamageable>()) {
        damageable->TakeDamage(hit->point, Axis::Up, damage);
    }
    // A limb that this shot killed has left the layers, and a second ray would sever a part of whoever is behind.
    if (auto* part = target.Get<GiantPart>()) {
        part->Detach();
    }
    return hit->point;
}

} // namespace

void ShotgunShooterController::FireAlong(const Ray& line) {
    SniperControllerGlobalEvents::OnBulletContact();
    Blast(line, _damageableLayer, _sniperModData->BulletDamage.Get());
}

void ShotgunBullet::FireBullet(Vec3 shootDirection, float bulletSpeed, float damage) {
    Damage = damage;
    const Ray line{transform.Position(), shootDirection};
    const Vec3 end = Blast(line, _damageableLayer, damage).value_or(line.At(bulletSpeed));
    TweenMove(transform, end, bulletSpeed).SetSpeedBased().OnComplete(this, [this] { DeactivateWithImpact(); });
}

} // namespace bw
