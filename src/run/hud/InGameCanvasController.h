#pragma once

#include "core/flow/GameState.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace bw {

class Button;
class IncomePopup;
class RectTransform;

/// The run's overlay: the settings panel, which pauses the game, and the counters and the mission label, which slide
/// away during a mission and at the end of the level.
class InGameCanvasController final : public Component {
public:
    Ref<Button> _openSettingsButton;
    Ref<Button> _closeSettingsPanel;
    Ref<Button> _exitButton;
    Ref<RectTransform> _settingsPanel;
    /// Named for what a tap does: `_soundOn` is the one that shows while the sound is off.
    Ref<Button> _soundOn;
    Ref<Button> _soundOff;
    Ref<Button> _hapticOn;
    Ref<Button> _hapticOff;
    /// The part of the panel that grows in.
    Ref<RectTransform> _settingsRoot;
    Ref<RectTransform> _resourcesRoot;
    Ref<RectTransform> _missionLabelRoot;
    Ref<Button> _privacyButton;
    Ref<IncomePopup> _incomePopup;

    /// The preference that the sound switch is kept in, 1 for on and 0 for off. Only this panel applies it, so after
    /// a start the game sounds until the first level.
    static constexpr std::string_view SOUND_STATE = "SOUND_STATE";

    void HidePanel();
    void ShowPanel();
    void OpenSettingsPanel();
    void CloseSettingsPanel();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { LoadPreferences(); }

    void HandlePanelVisibility(GameState state);
    void TaskOnRunnerStart();
    void LoadPreferences();
    void SoundButton();
    void HapticButton();
    void EnableSound() { SetSound(true); }
    void DisableSound() { SetSound(false); }
    void EnableHaptic() { SetHaptic(true); }
    void DisableHaptic() { SetHaptic(false); }
    void SetSound(bool isOn);
    void SetHaptic(bool isOn);
    void PrivacyButton();

    /// Where the three parts stand when the overlay is in place.
    Vec2 _settingsPanelPos;
    Vec2 _resourceRootPos;
    Vec2 _missionLabelPos;
    bool _isPanelShown = true;
};

} // namespace bw
