/*
 * Drives an enemy from his jump to his death. Setup starts the jump, its completion calls Land,
 * and Land starts MovementLoop, which launches a separate FireBurst each time he steps out. Loop
 * and burst run side by side and are matched only by their timings. Death can cut in at any stage,
 * so it stops the tween and the routines together.
 */
#include "soldier_modes/commando/CommandoEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "soldier_modes/commando/CommandoEnemyBullet.h"
#include "soldier_modes/commando/CommandoModeController.h"
#include "soldier_modes/commando/CommandoShooter.h"
#include "soldier_modes/commando/CommandoSpawnPoint.h"
#include "soldier_modes/framework/damage/EnemyHealth.h"
#include "soldier_modes/framework/damage/EnemyRagdoll.h"
#include "soldier_modes/framework/mission/ModPools.h"

namespace bw {
namespace {

constexpr float JumpHeight = 12;
constexpr float JumpSeconds = 0.53F;
constexpr float AimSeconds = 1;
constexpr float ShotInterval = 0.3F;
constexpr float MissSpread = 1.5F;
/// However far a hitting bullet has to go, the player has this long to get into cover.
constexpr float HitFlightSeconds = 1.3F;
constexpr int MissPool = 1;
constexpr int HitPool = 2;

} // namespace

void CommandoEnemy::OnCreate() {
    animator = object.Require<Animator>();
    // Not only once he has landed: a blast can kill him in the air.
    object.Require<EnemyHealth>().OnEnemyDie.Subscribe(this, &CommandoEnemy::TaskOnDeath);
}

void CommandoEnemy::Setup(CommandoSpawnPoint& point, CommandoModeController& controller) {
    spawnPoint = point;
    _commandoModeController = controller;
    transform.SetRotation(LevelRotationTowards(controller.commandoShooter->transform.Position()));
    animator->SetTrigger("jump");
    moveTween = TweenJump(transform, point.transform.Position(), JumpHeight, 1, JumpSeconds).OnComplete(this, [this] {
        Land();
    });
}

void CommandoEnemy::Land() {
    object.Require<EnemyRagdoll>().EnableRagdollHit();
    weightedIntegerSelector.weightedValues = spawnPoint->weightedFireChances;
    // Worked out afresh, because the direction to the soldier from the landing place differs from
    // the one at the start of the jump.
    initialRot = LevelRotationTowards(_commandoModeController->commandoShooter->transform.Position());
    transform.SetRotation(initialRot);
    StartRoutine(MovementLoop());
}

Routine CommandoEnemy::MovementLoop() {
    while (IsEnabled()) {
        co_await Seconds(spawnPoint->hideDuration);
        animator->SetTrigger("aim");
        Step(spawnPoint->moveTo);
        // Not awaited, so he aims while still stepping out. The n-th shot falls 1 + 0.3 * (n - 1)
        // seconds from here, so a burst of four needs about 1.9 seconds before he steps back.
        StartRoutine(FireBurst());
        co_await Seconds(spawnPoint->revealDuration + spawnPoint->transitionDuration);
        animator->SetTrigger("IdleTrigger");
        // FireBullet turns the whole body at its target, tilt included, so the level pose has to
        // be restored.
        transform.SetRotation(initialRot);
        // Undoes the first step exactly, so he does not drift from his cover over many rounds.
        // This relies on the first tween being finished, which the wait above covers by including
        // transitionDuration.
        Step(-spawnPoint->moveTo);
        co_await Seconds(spawnPoint->transitionDuration);
    }
}

void CommandoEnemy::Step(Vec3 offset) {
    moveTween = TweenMove(transform, transform.Position() + spawnPoint->transform.TransformDirection(offset),
                          spawnPoint->transitionDuration);
}

Routine CommandoEnemy::FireBurst() {
    co_await Seconds(AimSeconds);
    for (int left = weightedIntegerSelector.SelectRandomInteger(); left > 0; --left) {
        animator->SetTrigger("FireTrigger");
        FireBullet();
        co_await Seconds(ShotInterval);
    }
}

void CommandoEnemy::FireBullet() {
    const CommandoShooter& shooter = *_commandoModeController->commandoShooter;
    // With a hitChance of 0.25, draws above 0.75 hit.
    const bool isHit = Random::Value() > 1 - spawnPoint->hitChance;
    const Vec3 muzzle = bulletSpawnPoint->Position();
    const Vec3 target =
        isHit ? shooter.hitSuccessTransform->Position()
              : shooter.hitFailTransform->Position() + Axis::Forward * Random::Range(-MissSpread, MissSpread);
    // A hit from 26 units away flies at 20 units per second, one from 13 units at 10.
    const float speed = isHit ? glm::distance(muzzle, target) / HitFlightSeconds : spawnPoint->bulletSpeed;
    SceneObject& bullet = *_commandoModeController->objPool->GetPooledObject(isHit ? HitPool : MissPool);
    bullet.Require<CommandoEnemyBullet>().Setup(muzzle, target, speed, *_commandoModeController, isHit, Damage);
    transform.LookAt(target);
    bulletMuzzleParticle->Play();
}

Quat CommandoEnemy::LevelRotationTowards(Vec3 point) const {
    // Dropping the height difference keeps him upright; the point must not be straight above or
    // below him.
    return LookRotation((point - transform.Position()) * Vec3(1, 0, 1));
}

void CommandoEnemy::TaskOnDeath() {
    OnControllerDisabled(*this);
    // A jump cut short must not reach Land, which would start the movement loop for a dead enemy.
    moveTween.Kill();
    StopAllRoutines();
    SetEnabled(false);
}

} // namespace bw
