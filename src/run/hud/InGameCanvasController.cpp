/*
 * Slides the run's overlay out and in as the game state changes, opens and closes the settings,
 * and keeps the sound and haptic switches. OnCreate records where the parts stand, and each later
 * slide in or opening of the settings returns them there. A switch goes from its button through
 * the stored preference to an event, and OnStart sends the stored values down the same path.
 */
#include "run/hud/InGameCanvasController.h"

#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/flow/SoundManagerEvents.h"
#include "core/save/SaveManager.h"
#include "core/sound/HapticManager.h"
#include "core/tweens/Entrances.h"
#include "engine/publisher/Publisher.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "run/hud/IncomePopup.h"

namespace bw {
namespace {

constexpr float OpenSeconds = 0.3F;
constexpr float SlideSeconds = 0.35F;
constexpr float SlideMargin = 100;

// A switch that was never stored counts as on; a stored value other than 1 counts as off.
bool IsOn(std::string_view key) {
    return Use<Preferences>().GetInt(key, 1) == 1;
}

// Shows the button for the opposite state, so one of the pair is visible at a time, and stores the
// state as 1 or 0.
void SetSwitch(std::string_view key, bool isOn, const Button& turnOn, const Button& turnOff) {
    turnOn.object.SetActive(!isOn);
    turnOff.object.SetActive(isOn);
    Use<Preferences>().SetInt(key, isOn ? 1 : 0);
}

/// Sideways by more than the part stands from the screen's left edge, plus `margin`.
Tween SlideOut(RectTransform& part, float margin) {
    // Ends a slide still under way, so that two tweens don't pull the same part.
    KillTweens(part);
    // Position is in screen pixels and the anchored x in canvas units, hence the division. At x =
    // 540 with a scale factor of 1.5 and a margin of 100, the part goes to 540 / 1.5 + 100 = 460.
    // This is the anchored x to reach, not a distance to add.
    const float away = part.transform.Position().x / Canvas::ScaleFactor() + margin;
    return TweenAnchoredX(part, away, SlideSeconds).SetEase(Ease::InBack);
}

void SlideIn(RectTransform& part, Vec2 home) {
    KillTweens(part);
    TweenAnchoredX(part, home.x, SlideSeconds).SetEase(Ease::OutBack);
}

} // namespace

void InGameCanvasController::OnCreate() {
    // Has to happen before the first slide, or a place off the screen would be taken for home.
    _settingsPanelPos = _settingsPanel->AnchoredPosition();
    _resourceRootPos = _resourcesRoot->AnchoredPosition();
    _missionLabelPos = _missionLabelRoot->AnchoredPosition();

    _soundOn->onClick.Subscribe(this, &InGameCanvasController::SoundButton);
    _soundOff->onClick.Subscribe(this, &InGameCanvasController::SoundButton);
    _hapticOn->onClick.Subscribe(this, &InGameCanvasController::HapticButton);
    _hapticOff->onClick.Subscribe(this, &InGameCanvasController::HapticButton);
    _openSettingsButton->onClick.Subscribe(this, &InGameCanvasController::OpenSettingsPanel);
    _closeSettingsPanel->onClick.Subscribe(this, &InGameCanvasController::CloseSettingsPanel);
    _exitButton->onClick.Subscribe(this, &InGameCanvasController::CloseSettingsPanel);
    _privacyButton->onClick.Subscribe(this, &InGameCanvasController::PrivacyButton);

    // Buys nothing: it brings the income saved in earlier runs into the game's balance.
    IncomePopup::SetPerCollectAmount(false);
}

void InGameCanvasController::OnEnable() {
    Listen(GameManager::OnRunnerStart, &InGameCanvasController::TaskOnRunnerStart);
    Listen(GameManager::OnGameStateChanged, &InGameCanvasController::HandlePanelVisibility);
    Listen(GameEvents::OnEndGamePlatformDeath, &InGameCanvasController::HidePanel);
    Listen(GameEvents::OnChestOpen, &InGameCanvasController::HidePanel);
    Listen(GameEvents::OnArriveChest, &InGameCanvasController::HidePanel);
}

void InGameCanvasController::TaskOnRunnerStart() {
    if (SaveManager::Instance()->LevelIndex() >= IncomePopup::FirstLevel) {
        _incomePopup->object.SetActive(true);
    }
}

// Acts only when the overlay has to change, so a second state of the same kind doesn't restart the
// slides. HidePanel also runs on the chest and platform events; after those, the next state other
// than SoldierMod brings the overlay back.
void InGameCanvasController::HandlePanelVisibility(GameState state) {
    const bool isMission = state == GameState::SoldierMod;
    if (isMission && _isPanelShown) {
        HidePanel();
    } else if (!isMission && !_isPanelShown) {
        ShowPanel();
    }
}

void InGameCanvasController::HidePanel() {
    _isPanelShown = false;
    // Goes at once, so that the settings can't be opened from it while the parts are sliding out.
    _openSettingsButton->object.SetActive(false);
    SlideOut(*_resourcesRoot, SlideMargin);
    SlideOut(*_missionLabelRoot, SlideMargin).OnComplete(this, [this] { _missionLabelRoot->object.SetActive(false); });
    SlideOut(*_settingsPanel, -SlideMargin).OnComplete(this, [this] { _settingsPanel->object.SetActive(false); });
}

void InGameCanvasController::ShowPanel() {
    _isPanelShown = true;
    _resourcesRoot->object.SetActive(true);
    _missionLabelRoot->object.SetActive(true);
    _openSettingsButton->object.SetActive(true);
    SlideIn(*_resourcesRoot, _resourceRootPos);
    SlideIn(*_missionLabelRoot, _missionLabelPos);
    // The settings panel is only moved home; its object isn't switched on here.
    SlideIn(*_settingsPanel, _settingsPanelPos);
}

void InGameCanvasController::OpenSettingsPanel() {
    // The pause would hold the overlay's slide back where it is, and with it the panel and its veil half off the
    // screen: it ends at once.
    for (const auto& [part, home] :
         {std::pair{&*_settingsPanel, _settingsPanelPos}, std::pair{&*_resourcesRoot, _resourceRootPos},
          std::pair{&*_missionLabelRoot, _missionLabelPos}}) {
        KillTweens(*part);
        part->SetAnchoredX(home.x);
    }
    // Runs on unscaled time, because the next line stops scaled time and would freeze the panel as
    // it grows.
    OpenPopup(_settingsPanel->object, _settingsRoot->transform, OpenSeconds).SetUnscaled();
    Time::SetScale(0);
}

void InGameCanvasController::CloseSettingsPanel() {
    _settingsPanel->object.SetActive(false);
    Time::SetScale(1);
}

void InGameCanvasController::LoadPreferences() {
    SetSound(IsOn(SOUND_STATE));
    SetHaptic(IsOn(HapticManager::StateKey));
}

void InGameCanvasController::SoundButton() {
    // Both sound buttons lead here. The stored preference decides the direction, not the button
    // that was tapped.
    IsOn(SOUND_STATE) ? DisableSound() : EnableSound();
}

void InGameCanvasController::HapticButton() {
    IsOn(HapticManager::StateKey) ? DisableHaptic() : EnableHaptic();
}

void InGameCanvasController::SetSound(bool isOn) {
    // Stored before the event is raised, so a listener that reads the preference finds the new
    // value.
    SetSwitch(SOUND_STATE, isOn, *_soundOn, *_soundOff);
    (isOn ? SoundManagerEvents::OnSoundOn : SoundManagerEvents::OnSoundOff)();
}

void InGameCanvasController::SetHaptic(bool isOn) {
    SetSwitch(HapticManager::StateKey, isOn, *_hapticOn, *_hapticOff);
    (isOn ? SoundManagerEvents::OnHapticOn : SoundManagerEvents::OnHapticOff)();
}

void InGameCanvasController::PrivacyButton() {
    Use<Publisher>().OpenPrivacyPage();
}

} // namespace bw
