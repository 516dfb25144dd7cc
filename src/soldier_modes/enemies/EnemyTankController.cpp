/*
 * Adds a turret, tires and shelling to the shared patrol. The base class decides when PatrolTo and
 * Fight run, and both move the hull through GoToDestination, whose per-frame OnStep aims the
 * turret once fighting has begun. The turret has one scan sequence, which has to be paused before
 * anything else turns it.
 */
#include "soldier_modes/enemies/EnemyTankController.h"

#include "engine/render/MeshRenderer.h"
#include "soldier_modes/enemies/VehicleParts.h"
#include "soldier_modes/framework/damage/EnemyExplodeDamageReceiver.h"

namespace bw {
namespace {

constexpr float TireDegreesPerSecond = 360;
constexpr float TurnSeconds = 1;
constexpr float ScanYaw = 60;
constexpr float ScanSeconds = 1;
constexpr float ScanPause = 0.3F;
constexpr float SettleSeconds = 1;
constexpr float AimSeconds = 0.3F;
constexpr float BlastLift = 3;
constexpr float FullyCrumpled = 100;

} // namespace

void EnemyTankController::OnCreate() {
    CreateHeadSequence();
    GroundPatrolEnemy::OnCreate();
    object.Require<EnemyExplodeDamageReceiver>().OnExploded.Subscribe(this, &EnemyTankController::ExplodeParts);
}

void EnemyTankController::CreateHeadSequence() {
    _headSequence.Kill();
    _headSequence = Sequence(*this).AppendInterval(ScanPause);
    // One pass takes a pause of 0.3 seconds and three turns of 1.3 each with their pauses, 4.2 in
    // all; Yoyo then plays it backward.
    for (const float yaw : {ScanYaw, 0.0F, -ScanYaw}) {
        _headSequence.Append(TweenLocalRotate(*_tankHead, {0, yaw, 0}, ScanSeconds)).AppendInterval(ScanPause);
    }
    _headSequence.SetLoops(LoopForever, LoopType::Yoyo).Pause();
}

void EnemyTankController::MoveTires() {
    SpinTires(_tires, _rotateTireReverse ? TireDegreesPerSecond : -TireDegreesPerSecond);
}

void EnemyTankController::StopTires() {
    HaltTires(_tires);
}

Routine EnemyTankController::PatrolTo(Vec3 destination) {
    MoveTires();
    co_await GoToDestination(destination, TurnSeconds);
    StopTires();
    // Nothing pauses the scan when the next leg begins, so from the first stop on it also runs
    // while driving, until the fight or death.
    CheckEnemiesAnimation();
}

void EnemyTankController::OnStep() {
    if (_aimsOnTheMove) {
        _tankHead->LookAt(_playerTransform->Position());
    }
}

Routine EnemyTankController::Fight() {
    if (_perceptionPosition) {
        MoveTires();
        StopCheckEnemiesAnimation();
        _aimsOnTheMove = true;
        co_await GoToDestination(_perceptionPosition->Position(), TurnSeconds);
    }
    MoveTires();
    // The hull no longer moves from here on, so the direction is taken once.
    const Vec3 hitDirection = DirToPlayer();
    co_await Seconds(SettleSeconds);

    StopTires();
    StopCheckEnemiesAnimation();
    TweenLookAt(*_tankHead, _playerTransform->Position(), AimSeconds);
    co_await Seconds(AimSeconds);
    while (true) {
        Shoot(hitDirection);
        co_await Seconds(_shootDelay);
    }
}

void EnemyTankController::DisableController() {
    // The base stops the routines first, so a fight cut short cannot set the tires turning again
    // after they are halted.
    GroundPatrolEnemy::DisableController();
    StopCheckEnemiesAnimation();
    KillTweens(*_tankHead);
    StopTires();
}

void EnemyTankController::ExplodeParts(Vec3 point, Vec3 /*direction*/, float force, float radius) {
    BlowApart(object, _tankParts, point, force, radius, BlastLift);
    for (const Ref<MeshRenderer>& part : _destructionBlendShapes) {
        part->SetBlendShapeWeight(0, FullyCrumpled);
    }
}

} // namespace bw
