#pragma once

namespace bw {

/// How the level-end gun shoots. It is always copied whole; GameBalance holds the first four values.
struct LevelEndWeaponProperties {
    float StartFireRate = 0;
    /// The impulse that each bullet is given.
    float ProjectileSpeed = 0;
    float StartRange = 0;
    float BurningBulletDamageMultiplier = 0;

    bool HasSplit = false;
    bool HasBurningBullets = false;
    /// Shots in 100 seconds.
    float FireRate = 0;
    float Range = 0;
    int BulletDamage = 0;
};

} // namespace bw
