#pragma once

#include "engine/platform/WallClock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "meta/chests/ChestRewardData.h"

#include <functional>

namespace bw {

class Button;
class DailyWheelSlice;
class Text;
class UiImage;

/// The prize wheel's popup. In each day of wall-clock time the first spin is free and four more cost a video each.
/// The slice under the needle pays when the wheel stops, in the same frame as the spin is counted.
class DailyWheel final : public Component {
public:
    static constexpr int SpinsPerDay = 5;

    struct DailyWheelProperties {
        SpritePtr Sprite;
        ChestItemType ItemType = ChestItemType::Money;
        int Amount = 0;
        /// Empty for anything but a currency.
        std::function<void()> SaveAction;
    };

    Ref<Button> _spinButton, _spinWithAds, _dimButton, _exitButton;
    Ref<SceneObject> _waitUntilTomorrowText;
    Ref<Text> _wheelReloadTimeLabel;
    Ref<Transform> _wheelRoot, _wheelTransform, _needleTransform;
    /// One for each slice, in the same order.
    std::vector<DailyWheelProperties> _dailyWheelProperties;
    std::vector<Ref<DailyWheelSlice>> _dailyWheelSlices;
    /// The point under the needle at which the slice is picked.
    Ref<Transform> _needleCheckTransform;
    /// A mark for each of the day's spins, and their looks while open and once used.
    std::vector<Ref<UiImage>> _wheelTickets;
    SpritePtr _wheelSprite, _tickSprite;

    void OpenScreen();
    /// Does nothing while the wheel turns.
    void CloseScreen();
    bool IsSpinning() const { return _isSpinning; }
    /// Whether opening the wheel now would offer the free spin.
    static bool HasFreeSpin();

private:
    void OnCreate() override;

    void SetButtonProperties();
    static void SetSaveAction(DailyWheelProperties& properties);
    void TurnWheel();
    Routine Spin();
    void TaskOnAdButtonClick();
    void GrantSpin();
    void UpdateTicketCount();
    void RefreshTickets();
    void StartUpdateTimeSequence();
    Routine CountDown();

    bool _isSpinning = false;
    Vec3 _needleStartPosition;
    /// The spins used today.
    int _currentTickets = 0;
    /// When today ends.
    DateTime _loadedDateTime;
    RoutineHandle _updateTextSequence;
};

} // namespace bw
