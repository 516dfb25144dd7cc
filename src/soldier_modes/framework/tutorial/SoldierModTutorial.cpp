/*
 * Decides once, at creation, whether this mission shows its hints, by subscribing to its events or
 * leaving them alone.
 */
#include "soldier_modes/framework/tutorial/SoldierModTutorial.h"

#include "core/save/SaveManager.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"
#include "soldier_modes/framework/tutorial/SoldierTutorialCanvas.h"

namespace bw {

void SoldierModTutorial::OnCreate() {
    _mission = object.Require<SoldierModeController>();
    // Counts of 0 and 1 go on and 2 returns, after which neither hints nor further counting take
    // place.
    if (SaveManager::Instance()->GetSoldierModTutorialCount(_mission->SoldierType) >= TutorialShowCount) {
        return;
    }
    _mission->OnModeStart.Subscribe(this, &SoldierModTutorial::ShowTutorial);
    _mission->OnObjectiveAccomplished.Subscribe(this, &SoldierModTutorial::TutorialIsDone);
    _mission->OnObjectiveFailed.Subscribe(this, [this] {
        // Stopped first, so no pending routine draws on the canvas after it is cleared.
        StopAllRoutines();
        SoldierTutorialCanvas::Instance()->HideAll();
    });
}

void SoldierModTutorial::TutorialIsDone() {
    SaveManager::Instance()->IncreaseSoldierModTutorialIndex(_mission->SoldierType);
}

} // namespace bw
