#pragma once

#include "engine/scene/Template.h"
#include "soldier_modes/framework/mission/EnemyController.h"

namespace bw {

class Animator;
class ParticleSystem;
class SkyHunterDamageReceiver;
class SkyHunterEnemyBullet;

/// What the tower's enemies share: a gun, and a sighting of the helicopter that is withdrawn when they die. The object
/// also has an animator and an `EnemyHealth`.
class SkyHunterEnemy : public EnemyController {
public:
    Ref<Transform> _shootPos;
    Ref<ParticleSystem> _muzzleParticle;
    Ref<ParticleSystem> _warningParticle;
    /// The wait before each shot.
    float _shootDelay = 1;
    Template<SkyHunterEnemyBullet> _bulletPrefab;
    float _bulletSpeed = 50;
    float _hitChance = 0.5F;

    virtual void SetPeekPosition(Transform& /*peekOffset*/) {}
    /// Does nothing to one who died before his floor started.
    void StartSearchingPlayer(SkyHunterDamageReceiver& skyHunterDamageReceiver);

protected:
    virtual Routine Shoot() = 0;

    /// Tells the helicopter when this changes.
    void SetPlayerSight(bool isSeeing);
    Vec3 PlayerPosition() const;
    void FireBullet();
    /// One frame of a turn that closes about `sharpness` times the remaining angle a second.
    void TurnTowards(Vec3 direction, float sharpness);

    Ref<Animator> _animator;
    /// Empty until his floor starts.
    Ref<SkyHunterDamageReceiver> _skyHunterDamageReceiver;
    bool _isPlayerSight = false;

private:
    void OnCreate() override;
    void DisableEnemy();
};

} // namespace bw
