/*
 * Fires a patrol enemy's bullet, drawing by chance whether it goes along the caller's direction or
 * past the player.
 */
#include "soldier_modes/enemies/ArmedPatrolEnemy.h"

#include "engine/scene/Random.h"
#include "soldier_modes/enemies/SniperEnemyBullet.h"

namespace bw {

Vec3 ArmedPatrolEnemy::DirToPlayer() const {
    return Normalized(_playerTransform->Position() - transform.Position());
}

void ArmedPatrolEnemy::Shoot(Vec3 hitDirection) {
    const bool isHit = Random::Value() < _hitChance;
    const Vec3 direction = isHit ? hitDirection : MissDirection();
    Instantiate(_bulletPrefab, _shootPosition->Position(), LookRotation(direction))
        .FireBullet(direction * _bulletSpeed, *_playerTransform, transform.Position(), isHit, Damage);
}

Vec3 ArmedPatrolEnemy::MissDirection() const {
    // Normalizing puts the offset on the circle's rim rather than somewhere inside, so with a
    // radius of 2 a miss is aimed 2 units beside the player, in the player's own plane.
    const Vec3 offset(Normalized(Random::Stream().InsideUnitCircle()) * _missedBulletCircleRadius, 0);
    const Vec3 aimPoint = _playerTransform->Position() + _playerTransform->TransformDirection(offset);
    return Normalized(aimPoint - _shootPosition->Position());
}

} // namespace bw
