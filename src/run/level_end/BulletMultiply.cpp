/*
 * Runs a dial that multiplies the player's bullets. ChooseSequence starts the needle and waits for
 * one of two flags, which the button handlers set; NeedleSequence meanwhile swings the arrow and
 * shows what its present slice would give. The result is read from the arrow's angle, so the
 * needle has to stay still from the tap until the reward.
 */
#include "run/level_end/BulletMultiply.h"

#include "core/ads/AdManager.h"
#include "core/ads/AdPlacement.h"
#include "core/util/ExtensionMethods.h"
#include "core/util/Saturating.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr float NoThanksDelay = 1.5F;
constexpr float ResultSeconds = 1.5F;
constexpr float NoThanksFadeSeconds = 0.4F;
constexpr float ResultPunch = 0.3F;
constexpr float ResultPunchSeconds = 0.45F;

} // namespace

void BulletMultiply::OnCreate() {
    _noThanksButton->onClick.Subscribe(this, &BulletMultiply::Decline);
    _watchAdButton->onClick.Subscribe(this, &BulletMultiply::TaskOnAdButtonClick);
}

Routine BulletMultiply::ChooseSequence(int currentBulletCount, IteratorPassableValue<int> additionalBulletCount) {
    object.SetActive(true);
    const auto showNoThanks = [this] { ShowNoThanks(); };
    _noThanksDelay = ExtensionMethods::DelayCoroutine(*this, showNoThanks, NoThanksDelay);
    _needleSequence = StartRoutine(NeedleSequence(currentBulletCount));
    co_await Until([this] { return _isWatchedAdButtonPressed || _isNoTanksButtonPressed; });

    additionalBulletCount.Value() = _isWatchedAdButtonPressed ? GetMultipliedBulletCount(currentBulletCount) : 0;
    if (_isWatchedAdButtonPressed) {
        _bulletCountText->SetText(fmt::format("+{}", additionalBulletCount.Value()));
        // Two punches of 0.45 seconds take 0.9, within the 1.5 seconds that the result stays up.
        TweenPunchScale(_bulletCountText->transform, Vec3(ResultPunch), ResultPunchSeconds, 1).SetLoops(2);
        co_await Seconds(ResultSeconds);
    }
    ClosePanel();
}

void BulletMultiply::ShowNoThanks() {
    _noThanksButton->object.SetActive(true);
    _noThanksText->SetAlpha(0);
    TweenFade(*_noThanksText, 1, NoThanksFadeSeconds);
}

Routine BulletMultiply::NeedleSequence(int currentBulletCount) {
    // Sweeps a copy of the edges one way, then reverses it for the way back, until the routine is
    // stopped.
    for (std::vector<float> stops = _angles;; std::ranges::reverse(stops)) {
        for (const float stop : stops) {
            // A leg ends on the frame that uses up its time, a little short of its stop, so the
            // next starts from the needle's real angle and doesn't jump. From 60 to 20 at a speed
            // of 80 takes 0.5 seconds.
            const float start = NeedleAngle();
            const float seconds = std::abs(stop - start) / _speed;
            float elapsed = 0;
            // The body runs at least once, so even a leg of no length waits for a frame and the
            // endless loop can't hold up the game.
            do {
                _arrowRoot->SetLocalEulerAngles({0, 0, Lerp(start, stop, InverseLerp(0, seconds, elapsed))});
                const std::string extra = fmt::format("+{}", GetMultipliedBulletCount(currentBulletCount));
                _bulletCountText->SetText(extra);
                _buttonCount->SetText(extra);
                elapsed += Time::Delta();
                co_await NextFrame();
            } while (elapsed < seconds);
        }
    }
}

float BulletMultiply::NeedleAngle() const {
    float angle = _arrowRoot->LocalEulerAngles().z;
    ExtensionMethods::RotationAxis(angle);
    return angle;
}

// Slice i lies between edges i and i + 1, so there is one multiplier fewer than edges. On a shared
// edge the earlier slice wins. Multipliers count in halves: 3 with 10 bullets gives 0.5 * 3 * 10 =
// 15.
int BulletMultiply::GetMultipliedBulletCount(int currentBulletCount) const {
    const float angle = NeedleAngle();
    for (std::size_t i = 0; i + 1 < _angles.size(); ++i) {
        if (_angles[i] >= angle && angle >= _angles[i + 1]) {
            return RoundToInt(0.5 * _multipliers.at(i) * currentBulletCount);
        }
    }
    return -1;
}

void BulletMultiply::TaskOnAdButtonClick() {
    // The needle stops only if the offer is accepted for showing; otherwise it swings on and the
    // player can tap again.
    if (OfferVideo(this, &BulletMultiply::TaskOnRVGranted, AdPlacement::LevelEndBulletMultiply)) {
        StopNeedleMovement();
    }
}

void BulletMultiply::TaskOnRVGranted() {
    // A delay still running would bring the button back after it is hidden below.
    _noThanksDelay.Stop();
    _noThanksButton->object.SetActive(false);
    _watchAdButton->object.SetActive(false);
    _isWatchedAdButtonPressed = true;
}

void BulletMultiply::Decline() {
    // Ends the needle and the delay, which run on this object. ChooseSequence survives because it
    // is awaited from another, and then sees the flag.
    StopAllRoutines();
    _isNoTanksButtonPressed = true;
}

void BulletMultiply::ClosePanel() {
    object.SetActive(false);
}

} // namespace bw
