/*
 * Flies a helicopter through patrol, attack and crash. While patrolling, Update moves it along the
 * parent's path; the first bullet contact hands it over to tweens, which take it round the shoot
 * positions while a routine fires. The pilot's death starts a dive that ends in ExplodeCar, and a
 * blast calls ExplodeCar directly. A new stage has to stop what moved the helicopter before, or
 * the two would pull against each other. StartPatrol and SetPerceptionPosition must have supplied
 * their positions before the attack and the dive.
 */
#include "soldier_modes/enemies/EnemyHelicopterController.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/PathComponent.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "soldier_modes/enemies/VehicleParts.h"
#include "soldier_modes/framework/aiming/PropellerRotate.h"
#include "soldier_modes/framework/aiming/SniperControllerGlobalEvents.h"
#include "soldier_modes/framework/damage/EnemyExplodeDamageReceiver.h"
#include "soldier_modes/framework/damage/EnemyRagdoll.h"

namespace bw {
namespace {

constexpr float MainTurnSeconds = 0.1F;
constexpr float SideHalfTurnSeconds = 0.17F;
constexpr float SlowestHoverShare = 0.7F;
constexpr float LookAheadDistance = 5;

constexpr float FacePlayerSeconds = 0.2F;
constexpr float ApproachDelay = 0.4F;
constexpr float ApproachSeconds = 3;
constexpr float LapSeconds = 10;

constexpr float DiveTurnSeconds = 1;
constexpr float DiveSeconds = 2;
constexpr float LethalDamage = 99999;
constexpr float RevivedHealth = 10;
constexpr float LeastBlastForce = 2;
constexpr float BlastLift = 5;

} // namespace

void EnemyHelicopterController::OnCreate() {
    _path = object.Parent()->Require<PathComponent>();
    _driverHealth->OnEnemyDie.Subscribe(this, &EnemyHelicopterController::StopCar);
    object.Require<EnemyExplodeDamageReceiver>().OnExploded.Subscribe(this, &EnemyHelicopterController::ExplodeCar);
    _driverHealth->object.Require<Collider>().SetEnabled(false);
    MoveParts();
}

void EnemyHelicopterController::OnEnable() {
    Listen(SniperControllerGlobalEvents::OnBulletContact, &EnemyHelicopterController::ShootPlayer);
}

void EnemyHelicopterController::MoveParts() {
    SpinForever(*_propellerMain, {0, 360, 0}, MainTurnSeconds);
    SpinForever(*_propellerSide, {180, 0, 0}, SideHalfTurnSeconds);
}

void EnemyHelicopterController::StartPatrol(std::vector<Ref<Transform>> patrolTargets, float /*waitPerTarget*/) {
    _shootPositions = std::move(patrolTargets);
    for (const Ref<Transform>& position : _shootPositions) {
        // Detached so that the positions hold still in the world while the helicopter moves,
        // should they hang under it.
        position->SetParent(nullptr);
    }
}

void EnemyHelicopterController::SetPerceptionPosition(Transform& perceptionPosition) {
    _perceptionPosition = perceptionPosition;
    perceptionPosition.SetParent(nullptr);
}

void EnemyHelicopterController::Update() {
    if (!_isPatrolling) {
        return;
    }
    // One sine drives both bob and speed: the height swings by up to one unit either way, while
    // the speed share is the wave's size but at least 0.7, so a wave of 0.2 gives 0.7 and one of
    // -0.9 gives 0.9.
    const float wave = std::sin(Time::Now());
    _distanceTravelled += _pathFollowSpeed * Time::Delta() * std::max(std::abs(wave), SlowestHoverShare);
    const Vec3 place = _path->PointAtDistance(_distanceTravelled) + Axis::Up * wave;
    transform.SetPosition(Lerp(transform.Position(), place, _positionLerp * Time::Delta()));
    const Vec3 heading = _path->PointAtDistance(_distanceTravelled + LookAheadDistance) - transform.Position();
    transform.SetRotation(Slerp(transform.Rotation(), LookRotation(heading), _rotationSpeed * Time::Delta()));
}

void EnemyHelicopterController::ShootPlayer() {
    // The pilot is checked first, so an alert after his death starts nothing; the flag lets one
    // attack start however many bullets land.
    if (!_driverHealth->IsDead() && !std::exchange(_isStartShooting, true)) {
        StartRoutine(Attack());
    }
}

Routine EnemyHelicopterController::Attack() {
    _isPatrolling = false;
    const auto facePlayer = [this] { transform.LookAt(_playerTransform->Position()); };
    TweenLookAt(transform, _playerTransform->Position(), FacePlayerSeconds);
    // At least one shoot position is needed here, as at(0) throws on an empty list.
    TweenMove(transform, _shootPositions.at(0)->Position(), ApproachSeconds)
        .SetDelay(ApproachDelay)
        .SetEase(Ease::OutBack)
        .OnUpdate(this, facePlayer);
    co_await Seconds(ApproachSeconds);

    StartRoutine(KeepShooting());
    // Round every shoot position and back to the first, from where the approach has brought it by now.
    std::vector<Vec3> lap;
    for (const Ref<Transform>& position : _shootPositions) {
        lap.push_back(position->Position());
    }
    lap.push_back(_shootPositions.at(0)->Position());
    TweenPath(transform, std::move(lap), LapSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(LoopForever, LoopType::Incremental)
        .OnUpdate(this, facePlayer);
}

Routine EnemyHelicopterController::KeepShooting() {
    const Vec3 hitDirection = DirToPlayer();
    while (true) {
        Shoot(hitDirection);
        _shootParticle->Play();
        co_await Seconds(_shootDelay);
    }
}

void EnemyHelicopterController::StopCar() {
    KillTweens(transform);
    StopAllRoutines();
    _isPatrolling = false;
    const Vec3 crashPoint = _perceptionPosition->Position();
    TweenLookAt(transform, crashPoint, DiveTurnSeconds);
    // The ease starts slowly: halfway through the two seconds an eighth of the way is covered. The
    // crash brings no blast of its own, so ExplodeCar gets force and radius 0, and its own minimum
    // of 2 throws the parts.
    TweenMove(transform, crashPoint, DiveSeconds).SetEase(Ease::InCubic).OnComplete(this, [this] {
        ExplodeCar(transform.Position(), transform.Up(), 0, 0);
    });
}

void EnemyHelicopterController::ExplodeCar(Vec3 point, Vec3 /*direction*/, float force, float radius) {
    // Once only: killing its own health below could raise this again through its damage receiver.
    if (std::exchange(_isWrecked, true)) {
        return;
    }
    _isPatrolling = false;
    OnControllerDisabled(*this);
    // After a dive the pilot is already dead, so he gets health back for the lethal damage to act
    // on.
    _driverHealth->SetHealth(RevivedHealth);
    _driverHealth->TakeDamage(LethalDamage);
    if (auto* ragdoll = _driverHealth->object.Get<EnemyRagdoll>()) {
        ragdoll->EnableRagdollDirect();
    }
    // After a crash too, or its health bar and tutorial arrow would stay over the wreck.
    object.Require<EnemyHealth>().TakeDamage(LethalDamage);

    // Killing the pilot above can run StopCar, which starts a dive. Routines and tweens are
    // stopped after that, or the wreck would still fly to the crash point.
    StopAllRoutines();
    _explodeParticle->Play();
    KillTweens(transform);
    KillTweens(*_propellerMain);
    KillTweens(*_propellerSide);
    BlowApart(object, _helicopterParts, point, force + LeastBlastForce, radius, BlastLift);
}

} // namespace bw
