#pragma once

#include "core/data/LevelEndWeaponProperties.h"
#include "engine/scene/Component.h"

namespace bw {

class ParticleSystem;

/// One shot of the level-end gun or cannon, on an object with a rigid body and a trigger. It destroys itself on its
/// first hit or at the end of its range.
class LevelEndBullet final : public Component {
public:
    /// Whatever the gun's range, a bullet flies at least and at most this far.
    static constexpr float MinRange = 50;
    static constexpr float MaxRange = 150;

    /// The flames of a burning bullet, which stay behind to die down.
    Ref<ParticleSystem> fire;

    /// With `fakeUpgradeOnGates` it hits as the cannon's.
    void FireBullet(const LevelEndWeaponProperties& properties, Vec3 direction, bool fakeUpgradeOnGates);
    int Damage() const { return _blockDamage; }

private:
    void OnTriggerEnter(Collider& other) override;
    Routine FlyTo(float z);
    void DestroySelf();

    int _blockDamage = 0;
    bool _fakeUpgradeOnGates = false;
};

} // namespace bw
