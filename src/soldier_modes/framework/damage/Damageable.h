#pragma once

#include "core/Layers.h"
#include "engine/math/Math.h"

namespace bw {

/// What a bullet can hurt. Find it on a collider's object: `collider.object.Get<IDamageable>()`.
class IDamageable {
public:
    virtual void TakeDamage(Vec3 forcePoint, Vec3 forceDirection, float baseDamage) = 0;

protected:
    ~IDamageable() = default;
};

/// What a blast can hurt.
class IAreaDamageable {
public:
    virtual void TakeDamage(Vec3 forcePoint, Vec3 forceDirection, float baseDamage, float explosionForce,
                            float explosionRadius) = 0;

protected:
    ~IAreaDamageable() = default;
};

/// What the missions' rays look for. Scenery, barrels and buildings are on the default layer; corpses and debris are
/// on `Layers::NonDamageable`, which is in neither.
namespace MissionMasks {

/// Also the limbs of living enemies, each an IDamageable.
inline constexpr LayerMask Limbs = MaskOf(DefaultLayer, Layers::RagdollPart);
/// Also whole enemies: vehicles, and the trigger capsule on the object that has a figure's EnemyHealth.
inline constexpr LayerMask Bodies = MaskOf(DefaultLayer, Layers::Enemy);

} // namespace MissionMasks
} // namespace bw
