/*
 * Runs the main gun and a row of extra guns, each an instance of this same class with its own
 * timer. `CreateAdditionalWeapons` builds the row, and `StartShooting` then passes weapon, bullet
 * and properties down to it, so the row has to be built first. The boss burst goes its own way,
 * with bullets moved by tweens, but uses the bullet and weapon that `StartShooting` stored.
 */
#include "run/level_end/gun/LevelEndShooter.h"

#include "core/save/SaveManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "run/level_end/LevelEndController.h"
#include "run/level_end/gun/LevelEndBullet.h"
#include "run/level_end/gun/LevelEndWeapon.h"

namespace bw {
namespace {

constexpr int BossBullets = 200;
constexpr float BossDistance = 120;
constexpr float BossFlightSeconds = 0.3F;
constexpr float BossSwaySeconds = 0.15F;

} // namespace

void LevelEndShooter::StartShooting(LevelEndWeapon& weapon, const Template<LevelEndBullet>& bullet,
                                    const LevelEndWeaponProperties& properties) {
    SelectedBulletPrefab = bullet;
    _levelEndWeapon = weapon;
    CurrentWeaponProperties = properties;
    weapon.FitMuzzle(_muzzleParticle);
    ShootAtRate(std::clamp(properties.FireRate, MinFireRate, MaxFireRate));
    // Gets the unclamped properties, as each extra gun clamps the rate for itself. The call goes
    // one level deep, because extra guns have no extras of their own.
    StartShootingAdditionalWeapons(properties);
}

void LevelEndShooter::StartShootingAdditionalWeapons(LevelEndWeaponProperties properties) {
    // Extra guns go with the weapon they hang under and leave empty references. These must be
    // removed before the count below decides the damage. With two left, 5 damage becomes 5 - 2 = 3
    // in this copy, while the main gun keeps 5.
    std::erase(_additionalShooters, nullptr);
    if (_additionalShooters.size() == 2) {
        // The triple gun's extra guns deal half, rounded up.
        properties.BulletDamage -= properties.BulletDamage / 2;
    }
    for (LevelEndShooter* shooter : _additionalShooters) {
        shooter->StartShooting(shooter->object.Require<LevelEndWeapon>(), SelectedBulletPrefab, properties);
    }
}

void LevelEndShooter::Shoot() {
    _levelEndWeapon->SetupBullet(SelectedBulletPrefab, CurrentWeaponProperties);
    // Extra guns are never given a sound, so a row is heard as one gun.
    if (_shotSound) {
        _shotSound->Play();
    }
}

void LevelEndShooter::CreateAdditionalWeapons(LevelEndWeapon& weapon, int additionalGunAmount) {
    for (LevelEndShooter* shooter : std::exchange(_additionalShooters, {})) {
        if (shooter) {
            shooter->StopShooting();
            Destroy(shooter->object);
        }
    }
    const bool hasWonModel = SaveManager::Instance()->LevelEndData().SuccessCount != 1;
    for (int place = 1; place <= additionalGunAmount; ++place) {
        LevelEndWeapon& extra = weapon.Clone();
        // Relative to the main weapon, the clone's parent: an offset of -2 puts the extras at -2
        // and -4.
        extra.transform.SetLocalPosition({OffsetBetweenWeapons * static_cast<float>(place), 0, 0});
        if (hasWonModel) {
            extra.ChangeModel(LevelEndController::Instance()->GetCurrentLevelEndDoubleWeaponPrefab());
        }
        auto& shooter = extra.object.Add<LevelEndShooter>();
        shooter._muzzleParticle = _muzzleParticle;
        _additionalShooters.emplace_back(shooter);
    }
}

void LevelEndShooter::ShootToBoss() {
    StartRoutine(BossBurst());
    StartRoutine(BossSway());
}

// These bullets skip `FireBullet`, so they carry 0 damage and have no range watch; the timed
// destroy removes them when their flight ends. At one a frame, the burst takes about 3.3 seconds
// at 60 frames a second.
Routine LevelEndShooter::BossBurst() {
    for (int shot = 0; shot < BossBullets; ++shot) {
        const Quat heading = FromToRotation(Axis::Up, transform.Forward());
        LevelEndBullet& bullet = Instantiate(SelectedBulletPrefab, _levelEndWeapon->MuzzlePosition(), heading);
        TweenMove(bullet.transform, transform.Position() + BossDistance * transform.Forward(), BossFlightSeconds);
        Destroy(bullet.object, BossFlightSeconds);
        co_await NextFrame();
    }
}

Routine LevelEndShooter::BossSway() {
    while (true) {
        const float pitch = Random::Range(-30.0F, -15.0F);
        const float yaw = Random::Range(-15.0F, 15.0F);
        // The tween lasts as long as the wait, so each pose is reached just as the next is chosen.
        // The roll is kept as it is.
        TweenRotate(transform, {pitch, yaw, transform.EulerAngles().z}, BossSwaySeconds);
        co_await Seconds(BossSwaySeconds);
    }
}

} // namespace bw
