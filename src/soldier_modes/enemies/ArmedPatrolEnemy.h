#pragma once

#include "engine/scene/Template.h"
#include "soldier_modes/enemies/PatrolEnemyController.h"

namespace bw {

class SniperEnemyBullet;

/// A patrol enemy with a gun, each of whose shots hits the player by a fixed chance.
class ArmedPatrolEnemy : public PatrolEnemyController {
public:
    Template<SniperEnemyBullet> _bulletPrefab;
    float _bulletSpeed = 1;
    float _shootDelay = 1;
    float _hitChance = 0;
    /// How far from the player a miss goes by.
    float _missedBulletCircleRadius = 0;
    Ref<Transform> _shootPosition;

protected:
    Vec3 DirToPlayer() const;
    /// A hit flies along `hitDirection`; a miss finds its own way.
    void Shoot(Vec3 hitDirection);

private:
    Vec3 MissDirection() const;
};

} // namespace bw
