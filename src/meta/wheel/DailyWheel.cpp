/*
 * Runs the wheel popup: it counts the day's spins, turns the wheel and pays the slice that the
 * needle check finds. The free button calls TurnWheel directly, while the other goes through a
 * video and GrantSpin; both end in the Spin routine. The count and the day's end are loaded on
 * opening and saved whenever they change. CountDown ticks once a second beside all this and starts
 * a new day when the old one has run out.
 */
#include "meta/wheel/DailyWheel.h"

#include "core/ads/AdManager.h"
#include "core/ads/AdPlacement.h"
#include "core/save/SaveManager.h"
#include "core/tweens/Entrances.h"
#include "core/util/Saturating.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Random.h"
#include "engine/storage/SaveFile.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "meta/wheel/DailyWheelSlice.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr std::chrono::days Period(1);
constexpr float OpenSeconds = 0.35F;
// A spin covers between two and three full turns.
constexpr int LeastTurn = 720;
constexpr int TurnLimit = 1080;
constexpr float SpinSeconds = 3;
/// A needle bent further than this is leaning on a peg, and pushes the wheel back.
constexpr float CaughtNeedleAngle = 30;
constexpr float PushBackDegrees = 10;
constexpr float PushBackSeconds = 1;
constexpr float PushBackWait = 0.2F;
constexpr float PickRadius = 0.2F;

/// Set from the end of a video to the prize, so that a spin which the game's closing cuts short is still owed.
constexpr std::string_view SpinPaidKey = "IsDailySpinPaid";

bool IsSpinPaid() {
    return Use<SaveFile>().Load(SpinPaidKey, false);
}

} // namespace

void DailyWheel::OnCreate() {
    // Remembered because OpenScreen puts the needle back here each time.
    _needleStartPosition = _needleTransform->LocalPosition();
    _spinButton->onClick.Subscribe(this, &DailyWheel::TurnWheel);
    _spinWithAds->onClick.Subscribe(this, &DailyWheel::TaskOnAdButtonClick);
    _dimButton->onClick.Subscribe(this, &DailyWheel::CloseScreen);
    _exitButton->onClick.Subscribe(this, &DailyWheel::CloseScreen);
    SetButtonProperties();
}

void DailyWheel::SetButtonProperties() {
    for (std::size_t i = 0; i < _dailyWheelSlices.size(); ++i) {
        // The action must be set before SetProperties, which copies it into the slice. at() throws
        // if there are fewer properties than slices.
        SetSaveAction(_dailyWheelProperties.at(i));
        _dailyWheelSlices[i]->SetProperties(_dailyWheelProperties[i]);
    }
}

void DailyWheel::SetSaveAction(DailyWheelProperties& properties) {
    if (IsCurrency(properties.ItemType)) {
        // The prize is captured by value, so the action does not depend on the properties entry
        // staying in place.
        properties.SaveAction = [prize = ChestRewardData{properties.ItemType, properties.Amount}] { prize.Grant(); };
    }
}

bool DailyWheel::HasFreeSpin() {
    const SaveManager& save = *SaveManager::Instance();
    // Free if a paid spin is still owed, if none has been used today, or if the saved day has
    // ended, even though the count is not reset until the wheel is opened.
    return IsSpinPaid() || save.LoadDailySpinCount() == 0 || save.LoadDailySpinDateTime() <= Use<WallClock>().Now();
}

void DailyWheel::OpenScreen() {
    OpenPopup(object, *_wheelRoot, OpenSeconds);
    _needleTransform->SetLocalPosition(_needleStartPosition);

    SaveManager& save = *SaveManager::Instance();
    _currentTickets = save.LoadDailySpinCount();
    _loadedDateTime = save.LoadDailySpinDateTime();
    // This fixes the end of the very first day.
    save.SaveDailySpinDateTime(_loadedDateTime);
    UpdateTicketCount();
    // Comes after the loads, because the countdown compares the loaded end with the clock and
    // resets the tickets if that has passed.
    StartUpdateTimeSequence();
}

void DailyWheel::CloseScreen() {
    if (!_isSpinning) {
        object.SetActive(false);
    }
}

void DailyWheel::TaskOnAdButtonClick() {
    if (!_isSpinning) {
        OfferVideo(this, &DailyWheel::GrantSpin, AdPlacement::DailyWheel);
    }
}

void DailyWheel::GrantSpin() {
    Use<SaveFile>().Save(SpinPaidKey, true);
    TurnWheel();
}

void DailyWheel::TurnWheel() {
    // Tests and sets the flag in one step, so a second press during a spin starts no second
    // routine.
    if (!std::exchange(_isSpinning, true)) {
        StartRoutine(Spin());
    }
}

Routine DailyWheel::Spin() {
    // The push back of an earlier spin lasts a second, but that spin ends after 0.2 of it. What is
    // left of the tween would otherwise turn the wheel against this one.
    KillTweens(*_wheelTransform);
    const Vec3 turn = -Axis::Forward * static_cast<float>(Random::Range(LeastTurn, TurnLimit));
    TweenLocalRotate(*_wheelTransform, turn, SpinSeconds, RotateMode::LocalAxisAdd).SetEase(Ease::OutCubic);
    co_await Seconds(SpinSeconds);

    if (_needleTransform->LocalEulerAngles().z > CaughtNeedleAngle) {
        TweenLocalRotate(*_wheelTransform, Axis::Forward * PushBackDegrees, PushBackSeconds, RotateMode::LocalAxisAdd)
            .SetEase(Ease::InQuad);
        // With InQuad, 0.2 of the way through the second gives 0.04 of the motion, so the wheel
        // has moved about 0.4 of its 10 degrees when the slice is picked.
        co_await Seconds(PushBackWait);
    }

    const Collider2D* hit = Collider2D::OverlapCircle(_needleCheckTransform->Position(), PickRadius);
    // If no slice is found there is no prize, but the spin is still counted.
    if (DailyWheelSlice* slice = hit ? hit->object.Get<DailyWheelSlice>() : nullptr) {
        slice->TaskOnSelected();
    }
    // There is no wait between the prize and these saves, so no other routine runs in between. The
    // paid flag must be cleared before UpdateTicketCount, which would otherwise offer the free
    // button again.
    _isSpinning = false;
    Use<SaveFile>().Save(SpinPaidKey, false);
    _currentTickets = SaturatingAdd(_currentTickets, 1);
    SaveManager::Instance()->SaveDailySpinCount(_currentTickets);
    UpdateTicketCount();
}

void DailyWheel::UpdateTicketCount() {
    int index = 0;
    for (UiImage* ticket : _wheelTickets) {
        // With 2 spins used, tickets 0 and 1 are ticked and the rest stay open.
        const bool isUsed = index++ < _currentTickets;
        ticket->sprite = isUsed ? _tickSprite : _wheelSprite;
        ticket->color = isUsed ? Color{0, 1, 0} : Color{1, 1, 1};
    }
    // An owed spin counts as free whatever the tickets say. The three conditions below exclude one
    // another, so exactly one of the buttons and the text is shown.
    const bool isFree = _currentTickets == 0 || IsSpinPaid();
    _spinButton->object.SetActive(isFree);
    _spinWithAds->object.SetActive(!isFree && _currentTickets < SpinsPerDay);
    _waitUntilTomorrowText->SetActive(!isFree && _currentTickets >= SpinsPerDay);
}

void DailyWheel::RefreshTickets() {
    // The new day runs from now, not from the old end: after three days away the player gets one
    // fresh day, not three resets in a row.
    _loadedDateTime = Use<WallClock>().Now() + Period;
    _currentTickets = 0;
    SaveManager::Instance()->SaveDailySpinDateTime(_loadedDateTime);
    SaveManager::Instance()->SaveDailySpinCount(_currentTickets);
    UpdateTicketCount();
}

void DailyWheel::StartUpdateTimeSequence() {
    // Reopening would otherwise leave the earlier countdown running beside the new one.
    _updateTextSequence.Stop();
    _updateTextSequence = StartRoutine(CountDown());
}

Routine DailyWheel::CountDown() {
    while (true) {
        const DateTime now = Use<WallClock>().Now();
        if (_loadedDateTime <= now) {
            RefreshTickets();
        } else {
            // Only the time of day is shown: a clock set back a day and an hour reads 01:00:00.
            const std::chrono::hh_mm_ss time((_loadedDateTime - now) % Period);
            _wheelReloadTimeLabel->SetText(
                fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count()));
        }
        co_await Seconds(1);
    }
}

} // namespace bw
