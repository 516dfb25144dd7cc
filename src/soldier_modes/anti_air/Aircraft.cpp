/*
 * Runs one enemy from its entry to its explosion. Initialize must come first, as it sets the path,
 * the controller and the scale that OnStart grows the body back to. Update then starts bursts on a
 * random timer, and each shot sends out a pooled bullet while its damage is rolled separately.
 * EnemyHealth reports hits, which update the health share, and death, which leads through Stop to
 * OnControllerDisabled.
 */
#include "soldier_modes/anti_air/Aircraft.h"

#include "core/sound/SoundManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "soldier_modes/anti_air/AntiAirController.h"
#include "soldier_modes/anti_air/PathGenerator.h"
#include "soldier_modes/framework/damage/EnemyHealth.h"
#include "soldier_modes/framework/mission/ModPools.h"

namespace bw {
namespace {

constexpr float GrowSeconds = 0.53F;
constexpr float LongestExtraPause = 3;
constexpr int ShotsInBurst = 3;
constexpr float HitChance = 0.4F;
constexpr float ShortestShotInterval = 0.1F;
constexpr float LongestShotInterval = 0.2F;
constexpr float ArrivalDistance = 0.1F;

} // namespace

void Aircraft::OnCreate() {
    auto& health = object.Require<EnemyHealth>();
    health.OnEnemyDie.Subscribe(this, &Aircraft::TaskOnDeath);
    health.OnDamageTaken.Subscribe(this, &Aircraft::UpdateHealthPercentage);
}

void Aircraft::Initialize(std::span<const Ref<Transform>> waypoints, AntiAirController& controller) {
    object.SetActive(true);
    pathGenerator->GeneratePath(waypoints);
    antiAirController = controller;
    playerTransform = controller.root;
    // It only starts in the next frame, and must not be seen before it has moved onto its path.
    _fullScale = childTransform->LocalScale();
    childTransform->SetLocalScale(0);
}

void Aircraft::OnStart() {
    TweenScale(*childTransform, _fullScale, GrowSeconds).SetEase(Ease::OutBack);
    ScheduleAttack();
}

void Aircraft::Update() {
    if (Time::Now() > nextAttackTime) {
        // The next time is set before the burst begins, or the following frame would start another
        // one.
        ScheduleAttack();
        StartRoutine(FireBurst());
    }
}

void Aircraft::ScheduleAttack() {
    // Measured from the start of a burst: with a `fireRateInSeconds` of 2, the next one comes 2 to
    // 5 seconds later.
    nextAttackTime = Time::Now() + Random::Range(fireRateInSeconds, fireRateInSeconds + LongestExtraPause);
}

Routine Aircraft::FireBurst() {
    for (int shot = 0; shot < ShotsInBurst; ++shot) {
        // The bullet is only for show.
        if (Random::Value() <= HitChance) {
            antiAirController->Damage(Damage);
        }
        // The flight runs as its own routine, so the next shot does not wait for this bullet to
        // arrive.
        StartRoutine(FlyBullet(antiAirController->objectPool->GetPooledObject(AntiAirController::EnemyBulletPool)));
        co_await Seconds(Random::Range(ShortestShotInterval, LongestShotInterval));
    }
}

Routine Aircraft::FlyBullet(Ref<SceneObject> bullet) {
    // Listed for as long as it flies, so that Stop can put away the bullets whose routines are cut
    // short.
    _bulletsInFlight.push_back(bullet);
    Transform& flier = bullet->transform;
    flier.SetPosition(shootPoint->Position());
    flier.LookAt(playerTransform->Position());
    while (glm::distance(flier.Position(), playerTransform->Position()) > ArrivalDistance) {
        // The player's position is read anew in each frame, so the bullet follows the gun if it
        // moves.
        flier.SetPosition(MoveTowards(flier.Position(), playerTransform->Position(), bulletSpeed));
        co_await NextFrame();
    }
    bullet->SetActive(false);
    std::erase(_bulletsInFlight, bullet.Get());
}

void Aircraft::TaskOnDeath() {
    Stop();
    SoundManager::Instance()->PlayAircraftExplosionSound();
    // Raised only for a death; a direct call to Stop clears the aircraft away without it.
    OnControllerDisabled(*this);
}

void Aircraft::Stop() {
    SceneObject& explosion = *antiAirController->objectPool->GetPooledObject(AntiAirController::ExplosionPool);
    explosion.transform.SetPosition(childTransform->Position());
    explosion.Require<ParticleSystem>().Play();
    // Their flights end with this object, which would leave them hanging in the air.
    for (const Ref<SceneObject>& bullet : std::exchange(_bulletsInFlight, {})) {
        bullet->SetActive(false);
    }
    object.SetActive(false);
}

} // namespace bw
