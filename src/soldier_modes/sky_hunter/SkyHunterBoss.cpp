/*
 * Drives the bosses' attacks as endless routines over a shared warning and burst. Each `Shoot`
 * waits for `Awaken` and then loops without an exit of its own, while `Update` turns the boss
 * separately, during bursts and pauses alike.
 */
#include "soldier_modes/sky_hunter/SkyHunterBoss.h"

#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"

namespace bw {
namespace {

constexpr float WarningSeconds = 2;
constexpr float AimSeconds = 1;
constexpr int ShotsInBurst = 6;
constexpr float BurstPause = 1.5F;
constexpr float PacingSeconds = 2;
constexpr float PacingSpeed = 0.5F;
constexpr float TurnSharpness = 20;

} // namespace

void SkyHunterBurstEnemy::Update() {
    if (_skyHunterDamageReceiver) {
        // Dropping the height keeps the boss upright while he turns.
        TurnTowards((PlayerPosition() - transform.Position()) * Vec3(1, 0, 1), TurnSharpness);
    }
}

Routine SkyHunterBurstEnemy::Awaken() {
    _warningParticle->Play();
    SetPlayerSight(true);
    co_await Seconds(WarningSeconds);
}

Routine SkyHunterBurstEnemy::FireBurst(bool animatesEachShot) {
    for (int shot = 0; shot < ShotsInBurst; ++shot) {
        // The delay comes before each shot, the first included: at 0.5 seconds a burst takes 3,
        // and the gap between the boss's bursts is `BurstPause` plus one delay.
        co_await Seconds(_shootDelay);
        if (animatesEachShot) {
            _animator->SetTrigger("fire");
        }
        FireBullet();
    }
}

Routine SkyHunterBoss::Shoot() {
    co_await Awaken();
    if (_weapon) {
        _animator->SetTrigger("fire");
        _weapon->SetParent(_weaponPos);
        ExtensionMethods::ResetTransformAll(*_weapon);
    }
    co_await Seconds(AimSeconds);
    while (true) {
        co_await FireBurst(true);
        co_await Seconds(BurstPause);
    }
}

Routine SkyHunterMilitaryBoss::Shoot() {
    co_await Awaken();
    while (true) {
        _animator->SetTrigger("fire");
        co_await Seconds(AimSeconds);
        // The trigger above serves the whole burst, so single shots set none.
        co_await FireBurst(false);
        _animator->SetTrigger("walk");
        _animator->speed = PacingSpeed;
        co_await Seconds(PacingSeconds);
        // Without this the next firing animation would also play at half speed.
        _animator->speed = 1;
    }
}

} // namespace bw
