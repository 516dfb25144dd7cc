/*
 * Runs the soldier's patrol and fight as routines that set an animator trigger, then wait for a
 * move or a delay. Fight chooses between two endless loops, shooting from one place or running
 * round the waypoints, and both turn to the player's current position before they shoot.
 */
#include "soldier_modes/enemies/SniperEnemyController.h"

#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"

namespace bw {
namespace {

constexpr float TurnSeconds = 0.3F;
constexpr float AimSeconds = 0.1F;
constexpr float KiteSpeedFactor = 2;
constexpr int BurstShots = 6;
constexpr float PauseBeforeBurst = 1;
constexpr float PauseAfterBurst = 0.5F;
constexpr int FewestSingles = 2;
constexpr int MostSingles = 5;

} // namespace

void SniperEnemyController::OnCreate() {
    GroundPatrolEnemy::OnCreate();
    _animator = object.Require<Animator>();
    if (_isDriver) {
        _animator->SetTrigger(Sit);
    }
}

void SniperEnemyController::OnEnable() {
    // A driver skips the base class's enabling, so nothing that it starts there runs for him.
    if (!_isDriver) {
        GroundPatrolEnemy::OnEnable();
    }
}

Routine SniperEnemyController::PatrolTo(Vec3 destination) {
    _animator->SetTrigger(Walk);
    co_await GoToDestination(destination, TurnSeconds);
    _animator->SetTrigger(LookAround);
}

Routine SniperEnemyController::Fight() {
    // The waypoint check also protects the frame: with an empty list, KiteAndShoot's endless loop
    // would never reach a wait.
    return _kiteAndShoot && !_waypoints.empty() ? KiteAndShoot() : StandAndShoot();
}

Routine SniperEnemyController::RunTo(Vec3 destination) {
    // Not a routine itself, so the trigger is set at the call and the caller waits on the returned
    // move.
    _animator->SetTrigger(Run);
    return GoToDestination(destination, TurnSeconds);
}

Routine SniperEnemyController::StandAndShoot() {
    if (_perceptionPosition) {
        co_await RunTo(_perceptionPosition->Position());
    }
    while (true) {
        // A turn left over from a short move would outlast the aiming one.
        KillTweens(transform);
        TweenLookAt(transform, _playerTransform->Position(), AimSeconds, true);
        _animator->SetTrigger(Fire);
        Shoot(DirToPlayer());
        FlashMuzzle();
        co_await Seconds(_shootDelay);
    }
}

Routine SniperEnemyController::KiteAndShoot() {
    if (_weapon) {
        _weapon->SetParent(_weaponPos, false);
        ExtensionMethods::ResetTransformAll(*_weapon);
    }
    transform.LookAt(_playerTransform->Position());
    // Changes the field itself, so a speed of 3 becomes 6 for every later run.
    _moveSpeed *= KiteSpeedFactor;
    while (true) {
        for (const Ref<Transform>& waypoint : _waypoints) {
            co_await RunTo(waypoint->Position());
            KillTweens(transform);
            transform.LookAt(_playerTransform->Position());
            Routine volley = _burstShoot ? FireBurst() : FireSingles();
            co_await volley;
        }
    }
}

Routine SniperEnemyController::FireBurst() {
    _animator->SetTrigger(Fire);
    co_await Seconds(PauseBeforeBurst);
    for (int shot = 0; shot < BurstShots; ++shot) {
        // The delay comes before each shot, so with a delay of 0.1 the volley lasts 1 + 6 * 0.1 +
        // 0.5 = 2.1 seconds.
        co_await Seconds(_shootDelay);
        FlashMuzzle();
        Shoot(DirToPlayer());
    }
    co_await Seconds(PauseAfterBurst);
}

Routine SniperEnemyController::FireSingles() {
    // The limit is drawn again before each shot: two are certain, and a fifth needs high enough
    // draws all the way.
    for (int shot = 0; shot < Random::Range(FewestSingles, MostSingles + 1); ++shot) {
        _animator->SetTrigger(Fire);
        co_await Seconds(AimSeconds);
        FlashMuzzle();
        co_await NextFrame();
        Shoot(DirToPlayer());
        co_await Seconds(_shootDelay);
    }
}

void SniperEnemyController::FlashMuzzle() {
    // Removes what is left of the last flash, so that quick shots each start a new one.
    _muzzle->Clear();
    _muzzle->Play();
}

} // namespace bw
