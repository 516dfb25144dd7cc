#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Button;
class Text;
class TutorialHand;

/// Walks the player through a list of buttons, with all the others switched off, and deactivates itself at the end.
class SoldierSelectionTutorial final : public Component {
public:
    struct PointerClickStage {
        Ref<Button> pointerTargetButton;
        /// From the button's middle.
        Vec2 pointerTargetPos;
        /// Empty hides the box of text.
        std::string pointerText;
        std::function<void()> callbackOnFinish;
    };

    bool runAtStart = false;
    Ref<TutorialHand> pointerRect;
    Ref<Text> pointerText;
    Ref<SceneObject> infoContainerObj;
    std::vector<PointerClickStage> pointerClickStages;
    std::vector<Ref<Button>> buttonsInScreen;
    Event<> startEvents;

    void StartTutorial();
    void StartInitialStage();
    void StartNextStage();
    /// Takes the buttons of the whole scene that are switched on.
    void GetButtonsInScreen();

private:
    void OnStart() override;
    void SwitchButtons(bool isOn);

    std::size_t currentStageIndex = 0;
};

} // namespace bw
