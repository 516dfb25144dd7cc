#pragma once

#include "engine/physics/Physics.h"
#include "soldier_modes/framework/damage/SoldierBullet.h"

#include <vector>

namespace bw {

class IAreaDamageable;

/// A shell that bursts on what it meets, damaging everything in its radius once, and alerts the patrols. One that
/// meets nothing bursts in the air a moment later and alerts nobody.
class ExplosiveShell : public SoldierBullet {
public:
    void FireBullet(float damage, Vec3 aimingRayDirection, float bulletSpeed, float explosionRadius,
                    float explosionForce);

protected:
    /// What the shell will meet; asked once, as it is fired.
    virtual std::optional<RaycastHit> FindTarget(const Ray& line) const = 0;
    /// The blast is over, and a `BuildingPart` was among what it damaged.
    virtual void OnBuildingDamaged() {}

    /// False when the collider's object takes no area damage, or has had some from this shell already.
    bool DamageOnce(Collider& collider, float damage);

    float _explosionRadius = 0;

private:
    Routine MoveToTarget(Vec3 target, float speed);
    void CreateExplosion();

    float _explosionForce = 0;
    /// Only ever compared.
    std::vector<const IAreaDamageable*> _damagedEnemies;
};

} // namespace bw
