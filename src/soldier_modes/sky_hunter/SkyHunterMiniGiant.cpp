/*
 * Spots the helicopter by adding up seconds of sight, and shoots at it from a separate routine.
 * Once his floor has started, Update refreshes _isPlayerSight each frame, and the Shoot loop only
 * reads that flag. The first sighting also starts RaiseAlarm, which raises PeekAction.
 */
#include "soldier_modes/sky_hunter/SkyHunterMiniGiant.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "soldier_modes/sky_hunter/SkyHunterDamageReceiver.h"

namespace bw {
namespace {

constexpr float HeadHeight = 5;
constexpr float PeekSeconds = 0.3F;
constexpr float WarningSeconds = 4;
constexpr float FirstShotDelay = 2;
constexpr float TriggerSeconds = 0.3F;
constexpr float TurnSharpness = 15;

} // namespace

void SkyHunterMiniGiant::SetPeekPosition(Transform& peekOffset) {
    // The transform is captured, not its position, so he moves to where the point is when he
    // peeks.
    PeekAction.Subscribe(this,
                         [this, point = Ref(peekOffset)] { TweenMove(transform, point->Position(), PeekSeconds); });
}

void SkyHunterMiniGiant::Update() {
    if (!_skyHunterDamageReceiver) {
        return;
    }
    UpdatePlayerSightStatus();
    if (_isPlayerSight) {
        TurnTowards(PlayerPosition() - HeadPosition(), TurnSharpness);
    }
}

Vec3 SkyHunterMiniGiant::HeadPosition() const {
    return transform.Position() + Axis::Up * HeadHeight;
}

bool SkyHunterMiniGiant::CheckPlayerSight() const {
    return _skyHunterDamageReceiver->IsSeenFrom(HeadPosition(), _searchPlayerLayer);
}

void SkyHunterMiniGiant::UpdatePlayerSightStatus() {
    if (CheckPlayerSight()) {
        _elapsedTime += Time::Delta();
        if (_elapsedTime > _playerDetectionDuration) {
            SetPlayerSight(true);
            if (std::exchange(_isFirstInsight, false)) {
                StartRoutine(RaiseAlarm());
            }
        }
    } else if (_isPlayerSight) {
        // Reached only after a confirmed sighting. Shorter glimpses keep their time: with a
        // duration of 1, glimpses of 0.6 and 0.5 seconds add up to 1.1 and are enough.
        _elapsedTime = 0;
        SetPlayerSight(false);
    }
}

Routine SkyHunterMiniGiant::RaiseAlarm() {
    PeekAction();
    _warningParticle->Play();
    co_await Seconds(WarningSeconds);
    _warningParticle->Stop();
}

Routine SkyHunterMiniGiant::Shoot() {
    co_await Seconds(FirstShotDelay);
    while (true) {
        if (_isPlayerSight) {
            // Sight isn't checked again after this, so a shot once begun is fired even if the
            // helicopter slips out of view.
            _animator->SetTrigger("aim");
            co_await Seconds(_shootDelay);
            _animator->SetTrigger("fire");
            co_await Seconds(TriggerSeconds);
            FireBullet();
        }
        // Outside the if, so that the loop yields while he sees nothing; otherwise it would spin
        // without end.
        co_await NextFrame();
    }
}

} // namespace bw
