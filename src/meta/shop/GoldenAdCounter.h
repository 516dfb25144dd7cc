#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Button;
class ChestOpeningScreen;
class ChestReward;
class ScreenUI;
class Slider;
class Text;

/// The lobby widget that counts watched videos towards a chest. Claiming it starts the count from 0.
class GoldenAdCounter final : public Component {
public:
    int _adGoal = 0;
    Ref<Text> _counterText;
    Ref<Slider> _countSlider;
    Ref<ChestOpeningScreen> _chestOpeningScreen;
    Ref<ScreenUI> _currentScreen;
    Ref<Button> _claimButton;
    const ChestReward* _chestReward = nullptr;

private:
    void OnCreate() override;
    void UpdateCounter(int count);
    void CheckGoalStatus(int count);
    void UnlockChest();
};

} // namespace bw
