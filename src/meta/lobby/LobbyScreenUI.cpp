/*
 * Fills the lobby tab from the save. At start it stores the new level's soldier, sets the play
 * button and then fills the stands and the strip. Opening the tab again refreshes the stands but
 * not the strip, where markers would pile up because they are only ever added. While the screen is
 * enabled, OnSaveSelectedSoldiers keeps the play button in step with the selection.
 */
#include "meta/lobby/LobbyScreenUI.h"

#include "core/flow/SaveSystemEvents.h"
#include "core/flow/SceneManagementEvents.h"
#include "core/levels/SceneManagement.h"
#include "core/save/SaveManager.h"
#include "core/soldiers/DataTransferObject.h"
#include "core/soldiers/Soldier.h"
#include "core/soldiers/SoldierType.h"
#include "core/util/Saturating.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/lobby/LevelIndicator.h"
#include "meta/lobby/SoldierStandUI.h"

namespace bw {
namespace {

constexpr int LevelsAhead = 20;
constexpr float DisabledCaptionAlpha = 0.2F;

std::size_t SoldiersNeeded() {
    // The count must not be negative, as the cast would turn it into a huge size.
    return static_cast<std::size_t>(SceneManagement::Instance()->GetNextLevelSoldierCount());
}

} // namespace

void LobbyScreenUI::OpenScreen() {
    OpenSoldierStands();
    ScreenUI::OpenScreen();
}

void LobbyScreenUI::InitializeScreen() {
    OpenSoldierStands();
    SetLevelIndicators();
}

void LobbyScreenUI::OpenSoldierStands() {
    // Stands are only switched on here, not off. A level that needs more soldiers than there are
    // stands makes at() throw.
    for (std::size_t index = 0; index < SoldiersNeeded(); ++index) {
        soldierContainers.at(index)->object.SetActive(true);
    }
    if (SoldiersNeeded() == 1) {
        soldierContainers.front()->AlignButtonPosition();
    }

    std::vector<SoldierType> selected = SaveManager::Instance()->LoadSelectedSoldiers();
    // With no selection the stands are switched on but keep what they showed.
    if (selected.empty()) {
        return;
    }
    // With 3 soldiers saved and 1 needed, the first stays. Taking the minimum keeps resize from
    // padding a short list with default soldier types. The cut list is saved because the play
    // button wants the exact number.
    selected.resize(std::min(selected.size(), SoldiersNeeded()));
    SaveManager::Instance()->SaveSelectedSoldiers(selected);
    for (std::size_t index = 0; const SoldierType type : selected) {
        Soldier& soldier = DataTransferObject::Instance()->GetSoldierByType(type);
        soldierContainers[index++]->UpdateStandBySoldier(soldier, true, false);
    }
}

void LobbyScreenUI::SetLevelIndicators() {
    // Without a parent there is nothing to fill.
    if (!levelIndicatorsParent) {
        return;
    }
    Transform& strip = levelIndicatorsParent->transform;
    const int current = SaveManager::Instance()->LevelIndex();
    const std::vector<int> unlockLevels = DataTransferObject::Instance()->GetSoldiersUnlockLevel();
    AddLevelIndicator(levelIndicatorMap.passed, strip, current - 1);
    AddLevelIndicator(levelIndicatorMap.active, strip, current);
    for (int ahead = 1; ahead <= LevelsAhead; ++ahead) {
        const int level = SaturatingAdd(current, ahead);
        // The search relies on unlockLevels being in ascending order; in an unsorted list it could
        // miss a level.
        const bool unlocksSoldier = std::ranges::binary_search(unlockLevels, level);
        AddLevelIndicator(unlocksSoldier ? levelIndicatorMap.unlockSoldier : levelIndicatorMap.passive, strip, level);
    }
}

void LobbyScreenUI::SetPlayButtonStatus() {
    // Too many soldiers block the button just as too few do: with 1 needed, both 0 and 2 switch it
    // off.
    playButton->interactable = SaveManager::Instance()->LoadSelectedSoldiers().size() == SoldiersNeeded();
    playButton->object.GetInChildren<Text>()->SetAlpha(playButton->interactable ? 1 : DisabledCaptionAlpha);
}

void LobbyScreenUI::UpgradeTutorialLearned() {
    Use<Preferences>().SetInt("UpgradeTutorialState", 1);
}

void LobbyScreenUI::SoldierSelectionTutorialPassed() {
    Use<Preferences>().SetInt("SoldierSelectTutPassed", 1);
}

void LobbyScreenUI::OnStart() {
    // Must come first, as the button and the stands both read the saved selection.
    SaveManager::Instance()->SetNewLevelSoldier();
    SetPlayButtonStatus();
    playButton->onClick.Subscribe(this, [] { SceneManagementEvents::OnPlayButtonPressed(); });
    InitializeScreen();
}

void LobbyScreenUI::OnEnable() {
    Listen(SaveSystemEvents::OnSaveSelectedSoldiers, &LobbyScreenUI::SetPlayButtonStatus);
}

} // namespace bw
