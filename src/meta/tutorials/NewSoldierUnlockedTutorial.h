#pragma once

#include "engine/scene/Component.h"

namespace bw {

class BottomMenuUI;
class Button;
class SelectionScreen;
class SoldierSelectionTutorial;
class SoldierStandUI;
class Text;
class UiImage;

/// The notice on the main screen that a soldier has joined. It leads to the picker; for the second soldier, once, by a
/// guided way. It waits until no popup covers the stand, so that the two never fight over the screen.
class NewSoldierUnlockedTutorial final : public Component {
public:
    Ref<BottomMenuUI> bottomMenu;
    Ref<SceneObject> infoPanelObj;
    /// These two show the soldier who joined last.
    Ref<UiImage> soldierAvatar;
    Ref<Text> soldierNameLabel;
    Ref<Button> tutorialStartButton;
    Ref<SoldierSelectionTutorial> tutorial;
    Ref<SelectionScreen> selectionScreen;
    Ref<SoldierStandUI> soldierStandUi;

    void StartTutorial();
    void OpenSelectionScreen();
    void SecondSoldierTutorialPassed();

private:
    void OnStart() override;
    void LateUpdate() override;
    void ShowNotice();
    void CloseNotice();

    bool _isDue = false;
};

} // namespace bw
