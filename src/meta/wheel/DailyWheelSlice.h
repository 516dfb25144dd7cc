/*
 * Shows one prize and, when DailyWheel picks it, runs the save action it was given and celebrates.
 */
#pragma once

#include "core/sound/SoundManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/wheel/DailyWheel.h"

namespace bw {

/// One prize of the wheel. The `Collider2D` on its object is what the needle finds.
class DailyWheelSlice final : public Component {
public:
    /// The prize's picture.
    Ref<UiImage> _rewarwImadge;
    Ref<Text> _amountText;
    Ref<Transform> _scaleUpParent;

    void SetProperties(const DailyWheel::DailyWheelProperties& properties) {
        _rewarwImadge->sprite = properties.Sprite;
        _amountText->SetText("+" + std::to_string(properties.Amount));
        // A copy, so a later change to the properties reaches the slice only through another call.
        _saveAction = properties.SaveAction;
    }

    void TaskOnSelected() {
        // Empty for a prize that is not a currency, and calling an empty std::function throws.
        // Such a slice still plays its sound and punches.
        if (_saveAction) {
            _saveAction();
        }
        SoundManager::Instance()->PlayStarSuccessSound();
        TweenPunchScale(*_scaleUpParent, Vec3(Punch), PunchSeconds, 1).SetLoops(Punches);
    }

private:
    static constexpr float Punch = 0.3F;
    static constexpr float PunchSeconds = 0.35F;
    // Three loops of 0.35 seconds make about one second.
    static constexpr int Punches = 3;

    std::function<void()> _saveAction;
};

} // namespace bw
