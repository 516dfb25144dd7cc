/*
 * Runs a tower enemy from his floor's start to his death. StartSearchingPlayer stores the
 * helicopter's receiver and then starts the subclass's Shoot routine; sightings go through
 * SetPlayerSight, so the flag and the receiver's count move together. Death ends all of this
 * before it tells the subscribers of OnControllerDisabled.
 */
#include "soldier_modes/sky_hunter/SkyHunterEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "soldier_modes/framework/damage/EnemyHealth.h"
#include "soldier_modes/sky_hunter/SkyHunterDamageReceiver.h"
#include "soldier_modes/sky_hunter/SkyHunterEnemyBullet.h"

namespace bw {

void SkyHunterEnemy::OnCreate() {
    _animator = object.Require<Animator>();
    object.Require<EnemyHealth>().OnEnemyDie.Subscribe(this, &SkyHunterEnemy::DisableEnemy);
}

void SkyHunterEnemy::StartSearchingPlayer(SkyHunterDamageReceiver& skyHunterDamageReceiver) {
    if (IsEnabled()) {
        _skyHunterDamageReceiver = skyHunterDamageReceiver;
        StartRoutine(Shoot());
    }
}

void SkyHunterEnemy::SetPlayerSight(bool isSeeing) {
    if (_skyHunterDamageReceiver) {
        _skyHunterDamageReceiver->ReportSight(_isPlayerSight, isSeeing);
    }
}

Vec3 SkyHunterEnemy::PlayerPosition() const {
    return _skyHunterDamageReceiver->PlayerShootPoint->Position();
}

void SkyHunterEnemy::FireBullet() {
    _muzzleParticle->Clear();
    _muzzleParticle->Play();
    const Vec3 muzzle = _shootPos->Position();
    // Hit or miss is drawn before the bullet flies: with _hitChance 0.5, a draw of 0.3 hits and
    // 0.7 misses.
    Instantiate(_bulletPrefab, muzzle, LookRotation(PlayerPosition() - muzzle))
        .FireBullet(*_skyHunterDamageReceiver->PlayerShootPoint, _bulletSpeed, Random::Value() < _hitChance, Damage,
                    *_skyHunterDamageReceiver);
}

void SkyHunterEnemy::TurnTowards(Vec3 direction, float sharpness) {
    // At sharpness 15 and a frame of 0.02 seconds the factor is 0.3, so the frame closes 30% of
    // the angle that is left.
    transform.SetRotation(Slerp(transform.Rotation(), LookRotation(direction), Time::Delta() * sharpness));
}

void SkyHunterEnemy::DisableEnemy() {
    SetEnabled(false);
    StopAllRoutines();
    KillTweens(transform);
    _warningParticle->Stop();
    // Otherwise a dead enemy would stay in the receiver's count and keep the helicopter slow.
    SetPlayerSight(false);
    OnControllerDisabled(*this);
}

} // namespace bw
