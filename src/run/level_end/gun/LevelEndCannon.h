#pragma once

#include "core/data/LevelEndWeaponProperties.h"
#include "engine/scene/Template.h"
#include "run/level_end/gun/RepeatingShooter.h"

namespace bw {

class LevelEndBullet;
class ParticleSystem;

/// The cannon that may join the level-end gun, hidden until then. It fires at a rate of its own, never split or
/// burning, and its hits raise only the number that a value gate shows.
class LevelEndCannon final : public RepeatingShooter {
public:
    Ref<Transform> _cannonRoot;
    Ref<Transform> _shootPos;
    Ref<ParticleSystem> _pufParticle;
    Template<LevelEndBullet> _levelEndBulletPrefab;
    /// Shots in 100 seconds; above 0.
    float _fireRate = 100;
    /// Of the gun's damage.
    float _damageMultiplier = 1;
    Ref<ParticleSystem> _muzzleParticle;

    /// Shows it, the first time.
    void ActivateCannon();
    /// Takes the gun's properties.
    void StartShooting(const LevelEndWeaponProperties& properties);

private:
    void Shoot() override;

    LevelEndWeaponProperties _properties;
    bool _isActivated = false;
};

} // namespace bw
