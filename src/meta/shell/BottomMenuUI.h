#pragma once

#include "engine/scene/Component.h"

namespace bw {

class AudioSource;
class BottomMenuItem;
class CanvasGroup;
class PopUpScreenUI;
class RectTransform;

/// The lobby's tab bar: exactly one tab is selected and its screen open. Overlays hide it and reveal it again. Every
/// few levels it starts on base building, as a popup.
class BottomMenuUI final : public Component {
public:
    /// The preferences that base building shares with the bar.
    static constexpr std::string_view LastBuildingLevelKey = "lastLevelBuildingPlayed";
    static constexpr std::string_view BuildingTutorialKey = "BaseBuildingTutorial";

    /// The open tab; as wired, the one to start on.
    Ref<BottomMenuItem> selectedItem;
    Ref<BottomMenuItem> baseBuildingMenuItem;
    /// May be empty.
    Ref<PopUpScreenUI> baseBuildingScreen;
    std::vector<Ref<BottomMenuItem>> menuItems;
    Ref<AudioSource> audioSource;
    Ref<RectTransform> rectTransform;
    Ref<CanvasGroup> canvasGroup;

    /// Slides the bar below the screen. From then on its tabs ignore touches.
    void Hide();
    /// Opens the selected screen anew, and slides the bar back.
    void Reveal();
    void EnableButtons();
    void DisableButtons();
    void TaskOnItemClick(BottomMenuItem& clicked);
    void SetInitialPos();

private:
    void OnCreate() override;
    void OnStart() override;
    void OpenBaseBuildingIfDue();

    Vec2 initialPos;
};

} // namespace bw
