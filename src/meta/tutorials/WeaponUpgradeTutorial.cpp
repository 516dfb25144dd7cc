/*
 * Runs a one-time guided chain over the upgrade cards. OnStart makes the upgrades free, locks the
 * surrounding buttons and enters the first stage. A press on a stage's target runs that stage's
 * callbackOnFinish, and GoNext moves the chain on until Finish undoes what OnStart set up.
 */
#include "meta/tutorials/WeaponUpgradeTutorial.h"

#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/tutorials/TutorialHand.h"
#include "meta/weapons/WeaponUpgradeCard.h"

namespace bw {
namespace {

constexpr std::string_view PassedKey = "IsWeaponTutorialPassed";
constexpr float PriceReturnSeconds = 0.1F;

} // namespace

// stageIndex starts at -1, so the call from OnStart lands on stage 0. With three stages the fourth
// call reaches 3 and finishes; with none, the first call does.
void WeaponUpgradeTutorial::GoNext() {
    if (++stageIndex >= std::ssize(pointerClickStages)) {
        Finish();
        return;
    }
    for (const PointerClickStage& stage : pointerClickStages) {
        stage.WeaponUpgradeCard->DisableForTutorial();
    }
    const PointerClickStage& stage = pointerClickStages[stageIndex];
    stage.WeaponUpgradeCard->EnableForTutorial();
    tutorialHand->PointAt(*stage.pointerTargetButton, stage.pointerTargetPos);
}

void WeaponUpgradeTutorial::OnStart() {
    if (Use<Preferences>().GetInt(PassedKey) == 1) {
        return;
    }
    // Saved before anything is shown, so leaving midway does not bring the tutorial back.
    Use<Preferences>().SetInt(PassedKey, 1);
    tutorialPanel->SetActive(true);
    bottomMenu->DisableButtons();
    for (const PointerClickStage& stage : pointerClickStages) {
        stage.pointerTargetButton->onClick.Subscribe(this, stage.callbackOnFinish);
        stage.WeaponUpgradeCard->SetPrice(0);
    }
    for (Button* button : disableButtons) {
        button->SetEnabled(false);
    }
    GoNext();
}

void WeaponUpgradeTutorial::Finish() {
    for (Button* button : disableButtons) {
        button->SetEnabled(true);
    }
    for (const PointerClickStage& stage : pointerClickStages) {
        stage.WeaponUpgradeCard->EnableForTutorial();
        stage.pointerTargetButton->onClick.Unsubscribe(this);
        stage.WeaponUpgradeCard->SetPriceToDefault(PriceReturnSeconds);
    }
    bottomMenu->EnableButtons();
    tutorialPanel->SetActive(false);
    tutorialHand->Hide();
}

} // namespace bw
