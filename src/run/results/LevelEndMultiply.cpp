/*
 * Swings a needle across a row of multipliers once the rewards are revealed, and multiplies them
 * by the one where the player stopped it, if the video is granted. The click only raises a flag;
 * the needle's routine sees it, requests the video, and swings on if no grant came. A grant ends
 * the loop and leads to the next level. Early levels have no wheel, just the big next button.
 */
#include "run/results/LevelEndMultiply.h"

#include "core/ads/AdManager.h"
#include "core/ads/AdPlacement.h"
#include "core/flow/SceneManagementEvents.h"
#include "core/resources/ResourceManager.h"
#include "core/save/SaveManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/publisher/Publisher.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "run/results/LevelEndCanvas.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr int FirstWheelIndex = 3;
constexpr float NextButtonDelay = 2;
constexpr float WheelPunch = 0.6F;
constexpr float WheelPunchSeconds = 0.3F;
constexpr float NeedlePunch = 0.3F;
constexpr float NeedlePunchSeconds = 0.35F;
constexpr float NeedlePunchDelay = 0.2F;
/// The game stands still behind a video, so one that has granted nothing after this much game time was closed.
constexpr float GrantPatience = 0.3F;

} // namespace

void LevelEndMultiply::OnCreate() {
    _nextLevelButton->onClick.Subscribe(this, &LevelEndMultiply::NextLevelButton);
    _nextLevelButtonBig->onClick.Subscribe(this, &LevelEndMultiply::NextLevelButton);
    _multiplyButton->onClick.Subscribe(this, &LevelEndMultiply::TaskOnMultiplyButtonClick);
    // The LevelEndCanvas has to sit on this same object.
    object.Require<LevelEndCanvas>().OnResourcesReveal.Subscribe(this, &LevelEndMultiply::OpenPanel);
}

bool LevelEndMultiply::HasWheel() {
    return SaveManager::Instance()->LevelIndex() >= FirstWheelIndex;
}

void LevelEndMultiply::OpenPanel() {
    const bool hasWheel = HasWheel();
    _nextLevelButton->object.SetActive(false);
    // Without the wheel the big button shows at once; with it, the smaller one follows after 2
    // seconds.
    _nextLevelButtonBig->object.SetActive(!hasWheel);
    _multiplyButton->object.SetActive(hasWheel);
    if (!hasWheel) {
        return;
    }
    _multiplyParent->SetActive(true);
    canvasGroup->alpha = 1;
    TweenPunchScale(canvasGroup->transform, Vec3(WheelPunch), WheelPunchSeconds, 1);
    const auto showNextButton = [this] { _nextLevelButton->object.SetActive(true); };
    ExtensionMethods::Delay(*this, showNextButton, NextButtonDelay);
    StartRoutine(NeedleSequence());
}

void LevelEndMultiply::ClosePanel() {
    // Otherwise the needle's loop would go on behind the hidden wheel.
    StopAllRoutines();
    _multiplyParent->SetActive(false);
}

Routine LevelEndMultiply::NeedleSequence() {
    int point = 0;
    while (!_isResourcesMultiplied) {
        SetMultipliedResourceAmounts(GetMultiplier(point));
        co_await MoveNeedleTo(_needlePoints[point]);
        // `point` stays as it is after a video without a grant, so the needle first finishes the
        // leg on which it was stopped.
        if (_isWatchedAdButtonPressed) {
            co_await WatchVideo(GetMultiplier(point));
        } else if (++point == std::ssize(_needlePoints)) {
            point = 0;
            // Turning the points round lets the same upward count drive the way back. The
            // multipliers must turn with them, or a stretch would pay differently on the return.
            std::ranges::reverse(_needlePoints);
            std::ranges::reverse(_multipliers);
            // In a long frame every leg ends at once, and the needle would swing for ever.
            co_await NextFrame();
        }
    }
}

Routine LevelEndMultiply::MoveNeedleTo(Ref<Transform> point) {
    const Vec3 start = _needleTransform->LocalPosition();
    // Time follows from distance, which keeps the speed even over legs of unequal length and over
    // the rest of an interrupted one.
    const float seconds = glm::distance(start, point->LocalPosition()) / _speed;
    for (float elapsed = 0;;) {
        const float share = InverseLerp(0, seconds, elapsed);
        _needleTransform->SetLocalPosition(Lerp(start, point->LocalPosition(), share));
        _needleTransform->SetLocalRotation(Slerp(_needleTransform->LocalRotation(), point->LocalRotation(), share / 2));
        elapsed += Time::Delta();
        // A click leaves the needle where it stands. Otherwise the leg ends when its time is up,
        // and the next starts from wherever the needle has got to.
        if (_isWatchedAdButtonPressed || elapsed >= seconds) {
            co_return;
        }
        co_await NextFrame();
    }
}

Routine LevelEndMultiply::WatchVideo(float multiplier) {
    // Kept in a field because the grant callback takes no argument; it must be set before the
    // video is requested.
    _selectedMultiply = multiplier;
    AdManager::Instance()->WatchRVAd(this, &LevelEndMultiply::TaskOnRVGranted, AdPlacement::LevelEndResourceMultiply);
    co_await Seconds(GrantPatience);
    // Lowered only after the wait, so the needle rests meanwhile. If the grant came, the loop
    // ends; if not, it swings on and the player can leave again.
    _isWatchedAdButtonPressed = false;
    _nextLevelButton->object.SetActive(true);
}

float LevelEndMultiply::GetMultiplier(int index) const {
    // The leg towards point 2 lies between points 1 and 2 and uses multiplier 1. The clamp gives
    // point 0 the first multiplier as well. The list must not be empty.
    return _multipliers[std::clamp(index - 1, 0, static_cast<int>(_multipliers.size()) - 1)];
}

void LevelEndMultiply::SetMultipliedResourceAmounts(float selectedMultiply) {
    const ResourceManager& resources = *ResourceManager::Instance();
    _multipliedMoneyLabel->SetText(fmt::format("+ {}", resources.GetMultipliedMoneyAmount(selectedMultiply)));
    _multipliedStarLabel->SetText(fmt::format("+ {}", resources.GetMultipliedStarAmount(selectedMultiply)));
    _multipliedButtonLabel->SetText(fmt::format("+ {}", resources.GetMultipliedButtonAmount(selectedMultiply)));
}

void LevelEndMultiply::TaskOnMultiplyButtonClick() {
    // With no video ready nothing changes and the needle keeps swinging.
    if (IsVideoReadyElseToast()) {
        _nextLevelButton->object.SetActive(false);
        _isWatchedAdButtonPressed = true;
    }
}

void LevelEndMultiply::TaskOnRVGranted() {
    // A repeated grant must not multiply the rewards again. The flag is also what lets
    // NextLevelButton below move on directly.
    if (std::exchange(_isResourcesMultiplied, true)) {
        return;
    }
    TweenPunchScale(_needleTransform->Child(0), Vec3(NeedlePunch), NeedlePunchSeconds, 1).SetDelay(NeedlePunchDelay);
    ResourceManager::Instance()->MultiplyEndGameResources(_selectedMultiply);
    NextLevelButton();
}

void LevelEndMultiply::NextLevelButton() {
    const auto moveOn = [] { SceneManagementEvents::OnNextLevelButtonPressed(); };
    // Leaving without a multiplied reward goes through the publisher, with `moveOn` passed along.
    // That includes levels without a wheel, where the flag stays false.
    if (_isResourcesMultiplied) {
        moveOn();
    } else {
        Use<Publisher>().NotifyMissedRewardedVideo(*this, moveOn);
    }
}

} // namespace bw
