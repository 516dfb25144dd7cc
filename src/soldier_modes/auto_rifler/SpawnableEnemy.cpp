/*
 * Takes a runner from its release to its end. Setup starts the run, and both arrival and death by
 * damage end in DisableEnemy, which reports the runner gone before hiding it.
 */
#include "soldier_modes/auto_rifler/SpawnableEnemy.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "soldier_modes/framework/aiming/SniperControllerGlobalEvents.h"

namespace bw {
namespace {

constexpr float PopSeconds = 0.53F;
constexpr Vec3 DeathParticleOffset{0, 4, 0};

} // namespace

void SpawnableEnemy::Setup(Transform& targetTransform, float moveDuration) {
    if (useSpawnAnim) {
        transform.SetLocalScale(1);
        TweenScale(transform, GrownScale, PopSeconds).SetEase(Ease::OutBack);
    }
    object.Require<EnemyHealth>().OnEnemyDie.Subscribe(this, &SpawnableEnemy::DisableEnemy);
    StartRoutine(Run(targetTransform, moveDuration));
}

Routine SpawnableEnemy::Run(Ref<Transform> target, float duration) {
    transform.LookAt(target->Position());
    const Vec3 start = transform.Position();
    for (float elapsed = 0; elapsed < duration;) {
        // Measured from the fixed start, so at 0.25 of a 1 second run it is a quarter of the way.
        // A duration of zero skips the loop and never divides.
        transform.SetPosition(Lerp(start, target->Position(), elapsed / duration));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // In this order, so that the last runner's arrival wins the mission before it can hurt.
    DisableEnemy();
    SniperControllerGlobalEvents::OnPlayerTakeDamage({}, ArrivalDamage);
}

void SpawnableEnemy::DisableEnemy() {
    OnControllerDisabled(*this);
    // Hung on the runner's parent, since the runner's own object is switched off next.
    Instantiate(deathParticle, transform.Position() + DeathParticleOffset, {}, transform.Parent());
    object.SetActive(false);
}

} // namespace bw
