#pragma once

#include "core/data/LevelEndWeaponProperties.h"
#include "engine/scene/Template.h"
#include "run/level_end/gun/RepeatingShooter.h"

namespace bw {

class AudioSource;
class LevelEndBullet;
class LevelEndWeapon;
class ParticleSystem;

/// Fires a level-end weapon. The main shooter also builds and starts the extra guns, which hang under the main
/// weapon, each with a shooter of its own, and go when it is replaced.
class LevelEndShooter final : public RepeatingShooter {
public:
    static constexpr float MinFireRate = 100;
    static constexpr float MaxFireRate = 2000;

    Template<ParticleSystem> _muzzleParticle;
    /// Optional.
    Ref<AudioSource> _shotSound;
    /// From each gun to the next along x. Negative: the movement centres a row that grows to the left.
    float OffsetBetweenWeapons = 0;
    Template<LevelEndBullet> SelectedBulletPrefab;
    /// As last started with, before any clamping.
    LevelEndWeaponProperties CurrentWeaponProperties;

    /// Starts or restarts this gun and its extra guns.
    void StartShooting(LevelEndWeapon& weapon, const Template<LevelEndBullet>& bullet,
                       const LevelEndWeaponProperties& properties);
    void CreateAdditionalWeapons(LevelEndWeapon& weapon, int additionalGunAmount);

    /// A wild burst up and ahead, for show; the gun sways until `StopBossShoot`, which ends all its shooting.
    void ShootToBoss();
    void StopBossShoot() { StopAllRoutines(); }

private:
    void Shoot() override;
    void StartShootingAdditionalWeapons(LevelEndWeaponProperties properties);
    Routine BossBurst();
    Routine BossSway();

    Ref<LevelEndWeapon> _levelEndWeapon;
    std::vector<Ref<LevelEndShooter>> _additionalShooters;
};

} // namespace bw
