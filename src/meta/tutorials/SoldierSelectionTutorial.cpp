/*
 * Leads the player through the stages one click at a time. Starting switches the collected buttons
 * off, and each stage then switches on its own target and points the hand at it. A click on the
 * target runs the stage's callback and moves on; after the last stage all these buttons are
 * switched on again.
 */
#include "meta/tutorials/SoldierSelectionTutorial.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/tutorials/TutorialHand.h"

namespace bw {

void SoldierSelectionTutorial::StartTutorial() {
    // The events come first because GetButtonsInScreen takes only buttons that are still on; a
    // listener that calls it later would miss them.
    startEvents();
    SwitchButtons(false);
    StartInitialStage();
}

void SoldierSelectionTutorial::StartInitialStage() {
    const PointerClickStage& stage = pointerClickStages.at(currentStageIndex);
    Button& button = *stage.pointerTargetButton;
    button.onClick.Subscribe(this, &SoldierSelectionTutorial::StartNextStage);
    button.SetEnabled(true);
    // It is the only way on, even if it is the card of the soldier who is selected already.
    button.interactable = true;
    pointerRect->PointAt(button, stage.pointerTargetPos);
    pointerText->SetText(stage.pointerText);
    infoContainerObj->SetActive(!stage.pointerText.empty());
}

void SoldierSelectionTutorial::StartNextStage() {
    const PointerClickStage& finished = pointerClickStages.at(currentStageIndex);
    // Unsubscribing before the next stage keeps a button that is the target twice in a row from
    // advancing two stages with one click.
    finished.pointerTargetButton->onClick.Unsubscribe(this);
    if (finished.callbackOnFinish) {
        finished.callbackOnFinish();
    }
    if (currentStageIndex + 1 == pointerClickStages.size()) {
        SwitchButtons(true);
        object.SetActive(false);
        return;
    }
    // This must precede the next stage, which switches its target on again if it is the same
    // button.
    finished.pointerTargetButton->SetEnabled(false);
    ++currentStageIndex;
    StartInitialStage();
}

void SoldierSelectionTutorial::GetButtonsInScreen() {
    // Only this scene's tree: the publisher's cards must go on answering.
    const SceneObject* scene = &object;
    while (scene->Parent()) {
        scene = scene->Parent();
    }
    buttonsInScreen.clear();
    for (Button* button : scene->GetAllInChildren<Button>(true)) {
        if (button->IsEnabled()) {
            buttonsInScreen.emplace_back(button);
        }
    }
}

void SoldierSelectionTutorial::OnStart() {
    if (runAtStart) {
        StartTutorial();
    }
}

void SoldierSelectionTutorial::SwitchButtons(bool isOn) {
    for (Button* button : buttonsInScreen) {
        // A collected button may be gone by the time the tutorial ends.
        if (button) {
            button->SetEnabled(isOn);
        }
    }
    // The targets are switched separately, as they need not be among the collected buttons.
    for (const PointerClickStage& stage : pointerClickStages) {
        stage.pointerTargetButton->SetEnabled(isOn);
    }
}

} // namespace bw
