#include "meta/tutorials/UpgradeTutorial.h"

#include "core/save/SaveManager.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "meta/soldiers/MiniCard.h"
#include "meta/soldiers/SoldiersScreenUI.h"
#include "meta/tutorials/TutorialHand.h"

namespace bw {
namespace {

constexpr int TutorialLevel = 2;
constexpr std::string_view TabStepKey = "UpgradeTut_1";
constexpr std::string_view ButtonStepKey = "UpgradeTut_2";
constexpr Vec2 OnTab{-10, 56};
constexpr Vec2 OnPortrait{30, 60};
constexpr Vec2 BesideCaption{230, 30};

bool IsDue(std::string_view key) {
    return Use<Preferences>().GetInt(key) != 1 && SaveManager::Instance()->LevelIndex() == TutorialLevel;
}

} // namespace

void UpgradeTut_MainScreen::StartNext() {
    Use<Preferences>().SetInt(TabStepKey, 1);
    cardsButton->onClick.Unsubscribe(this);
    playButton->interactable = true;
    soldierUpgrade->StartTutorial();
    hand->Hide();
    object.SetActive(false);
}

void UpgradeTut_MainScreen::OnStart() {
    if (!IsDue(TabStepKey)) {
        return;
    }
    hand->PulseAt(*cardsButton, OnTab);
    cardsButton->onClick.Subscribe(this, &UpgradeTut_MainScreen::StartNext);
}

void UpgradeTut_MainScreen::LateUpdate() {
    // Every frame, since the main screen switches the button on again whenever the selection is saved.
    if (hand->Target()) {
        playButton->interactable = false;
    }
}

void UpgradeTut_SoldierScreen::StartTutorial() {
    backButton->interactable = false;
    StartRoutine(PointAtFirstCard());
}

void UpgradeTut_SoldierScreen::StartNext() {
    miniCard->bigCardOpenButton->onClick.Unsubscribe(this);
    backButton->interactable = true;
    miniCard->UpgradeButton().interactable = true;
    object.SetActive(false);
}

Routine UpgradeTut_SoldierScreen::PointAtFirstCard() {
    // The screen makes its cards when it starts, later in this frame.
    co_await EndOfFrame();
    miniCard = soldierScreenUI->GetMiniCardByIndex(0);
    miniCard->bigCardOpenButton->onClick.Subscribe(this, &UpgradeTut_SoldierScreen::StartNext);
    miniCard->UpgradeButton().interactable = false;
    hand->PulseAt(*miniCard->bigCardOpenButton, OnPortrait);
}

void UpgradeTut_BigCard::LastStep() {
    upgradeButton->onClick.Unsubscribe(this);
    hand->Hide();
}

void UpgradeTut_BigCard::OnStart() {
    if (!IsDue(ButtonStepKey)) {
        return;
    }
    // The cards may have been spent on the stand already, and a hand on a button that cannot be pressed would never
    // go. The step then waits for a visit on which it can be followed, and is marked done only once it shows.
    if (upgradeButton->interactable) {
        Use<Preferences>().SetInt(ButtonStepKey, 1);
        hand->PulseAt(*upgradeButton, BesideCaption);
        upgradeButton->onClick.Subscribe(this, &UpgradeTut_BigCard::LastStep);
    }
}

} // namespace bw
