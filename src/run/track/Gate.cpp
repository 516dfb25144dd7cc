/*
 * Keeps a giving gate's number in step with the formation, and applies it to the SnakeController
 * that enters the trigger. Each bullet count change recomputes `_count` at once, while the label
 * follows after a pause. OnStart binds the operation, which must happen before a crossing, because
 * OnTriggerEnter calls whatever was bound.
 */
#include "run/track/Gate.h"

#include "core/sound/HapticManager.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/WorldText.h"
#include "run/formation/SnakeController.h"

#include <fmt/format.h>

namespace bw {
namespace {

constexpr Color DecreaseColor{1, 0, 0, 1};
constexpr float TextDelay = 0.3F;
constexpr int MostColumns = 999;

/// Whole columns of the longest length, and at least one.
int WidthGain(const SnakeController& snake, int addBy) {
    const int longest = snake.GetCurrentMaxLength();
    if (longest == 0) {
        return 0;
    }
    // Rounds to the nearest column count, with a tie going to the even one: 30 over a length of 8
    // is 3.75, so 4 columns and 32 bullets, while 20 over 8 is 2.5, so 2 columns and 16.
    const auto columns = static_cast<int>(std::nearbyint(static_cast<float>(addBy) / static_cast<float>(longest)));
    // The lower bound matters for small gifts: 3 over a length of 10 rounds to 0 columns, but
    // still gives 10 bullets.
    return longest * std::clamp(columns, 1, MostColumns);
}

/// What evens the columns out, and whole rows on top.
int LengthGain(const SnakeController& snake, int addBy) {
    const int columns = snake.GetHeadCount();
    // The gaps below the longest column, with ghost bullets left out of the total: 4 columns of up
    // to 10 holding 37 bullets lack 3.
    const int missing = columns * snake.GetCurrentMaxLength() - (snake.GetTotalCount() - snake.GhostBulletCount);
    // With those 4 columns and an `addBy` of 30, 28 make 7 whole rows and 3 fill the gaps. The
    // gate gives 31, and 37 becomes 68, which is 17 full rows.
    return addBy - addBy % columns + missing;
}

} // namespace

void Gate::OnEnable() {
    Listen(SnakeController::OnBulletCountChange, &Gate::SetCount);
}

Color Gate::PanelColor() const {
    if (_operation == GateOperation::Decrease) {
        return DecreaseColor;
    }
    return Color::Parse(_type == GateType::Width ? WIDTH_COLOR_HEX : LENGTH_COLOR_HEX).value_or(Color());
}

void Gate::SelectTaskOnTrigger() {
    const bool isWidth = _type == GateType::Width;
    _typeLabel->SetText(isWidth ? "WIDTH" : "LENGTH");
    PerformTaskOnTrigger = [this, isWidth](SnakeController& snake) {
        isWidth ? WidthOperation(snake) : LengthOperation(snake);
    };
    _gradientSprite->color = PanelColor();
    // Stays blank until the next bullet count change brings a number.
    _countLabel->SetText("");
}

void Gate::SetCount() {
    if (_operation == GateOperation::Decrease) {
        _countLabel->SetText(fmt::format("-{}", _count));
        return;
    }
    const SnakeController& snake = *SnakeController::Instance();
    // LengthGain divides by the number of columns, so it is not asked once all heads are disposed.
    // The last number stands.
    if (_type == GateType::Length && snake.IsAllHeadsDisposed()) {
        return;
    }
    _count = _type == GateType::Width ? WidthGain(snake, _addBy) : LengthGain(snake, _addBy);
    // Each change restarts the wait, so a quick run of changes writes the label once, 0.3 seconds
    // after the last of them. The gate already gives the new `_count` in the meantime.
    countSetCoroutine.Stop();
    countSetCoroutine = StartRoutine(WaitAndSetText());
}

Routine Gate::WaitAndSetText() {
    co_await Seconds(TextDelay);
    _countLabel->SetText(fmt::format("+{}", _count));
}

void Gate::OnTriggerEnter(Collider& other) {
    auto* snake = other.object.Get<SnakeController>();
    if (!snake) {
        return;
    }
    PerformTaskOnTrigger(*snake);
    // Taking one gate of a pair shuts the other, so the formation gets only one of the two.
    if (_siblingCollider) {
        _siblingCollider->SetEnabled(false);
    }
    OnTaken();
    _rootSelf->SetActive(false);
    HapticManager::Instance()->FrequentVibrate();
}

void Gate::LengthOperation(SnakeController& snake) const {
    if (_operation == GateOperation::Decrease) {
        snake.DecreaseLength(_count);
    } else {
        snake.FillLength(_count, true, true);
        SoundManager::Instance()->PlayGateSound();
    }
}

void Gate::WidthOperation(SnakeController& snake) const {
    if (_operation == GateOperation::Decrease) {
        snake.DecreaseWidth(_count);
    } else {
        snake.IncreaseWidth(_count);
        SoundManager::Instance()->PlayGateSound();
    }
}

} // namespace bw
