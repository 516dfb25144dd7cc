/*
 * Decides once, at the start, whether a notice about a new soldier is due, and shows it when the
 * stand's button can be touched. The notice hides the tab bar, and its button closes it and leads
 * either to the guided tutorial or straight to the selection screen.
 */
#include "meta/tutorials/NewSoldierUnlockedTutorial.h"

#include "core/save/SaveManager.h"
#include "core/soldiers/DataTransferObject.h"
#include "core/soldiers/Soldier.h"
#include "core/sound/SoundManager.h"
#include "core/util/UpperCase.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/lobby/SelectionScreen.h"
#include "meta/lobby/SoldierStandUI.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/soldiers/SoldierUpgrade.h"
#include "meta/tutorials/SoldierSelectionTutorial.h"

namespace bw {
namespace {

constexpr std::string_view PassedKey = "SecondSoldierTutPassed";
/// The first soldier comes with the upgrade tutorial instead.
constexpr int FirstSoldierLevel = 2;

} // namespace

void NewSoldierUnlockedTutorial::StartTutorial() {
    CloseNotice();
    tutorial->StartTutorial();
}

void NewSoldierUnlockedTutorial::OpenSelectionScreen() {
    CloseNotice();
    selectionScreen->OpenScreen(*soldierStandUi);
}

void NewSoldierUnlockedTutorial::SecondSoldierTutorialPassed() {
    // Until this is stored, the guided way is chosen at each start with exactly two soldiers
    // unlocked.
    Use<Preferences>().SetInt(PassedKey, 1);
}

void NewSoldierUnlockedTutorial::OnStart() {
    const int level = SaveManager::Instance()->LevelIndex();
    const DataTransferObject& registry = *DataTransferObject::Instance();
    const bool isGuided = registry.GetUnlockedSoldiers().size() == 2 && Use<Preferences>().GetInt(PassedKey) == 0;
    // The binary search relies on the unlock levels being in ascending order.
    const bool isUnlockLevel = std::ranges::binary_search(registry.GetSoldiersUnlockLevel(), level);
    // With unlock levels 2, 5 and 9, the notice is due at 5 and 9 but not at 2. The guided way
    // makes it due at other levels too.
    _isDue = level != FirstSoldierLevel && (isGuided || isUnlockLevel);
    tutorialStartButton->onClick.Subscribe(this, isGuided ? &NewSoldierUnlockedTutorial::StartTutorial
                                                          : &NewSoldierUnlockedTutorial::OpenSelectionScreen);
}

void NewSoldierUnlockedTutorial::LateUpdate() {
    // While something covers the button, the check simply repeats on the next frame. Clearing the
    // flag first means the notice shows at most once per start.
    if (_isDue && Use<PointerRouter>().FindTouchPoint(soldierStandUi->button->object)) {
        _isDue = false;
        ShowNotice();
    }
}

void NewSoldierUnlockedTutorial::ShowNotice() {
    // The highest unlock level marks the newest soldier. At least one must be unlocked, since the
    // maximum of an empty range is undefined.
    const Soldier& newest =
        *std::ranges::max(DataTransferObject::Instance()->GetUnlockedSoldiers(), {}, &Soldier::unlockAt);
    soldierAvatar->sprite = newest.soldierSprite;
    soldierNameLabel->SetText(UpperCase(newest.name));
    bottomMenu->Hide();
    infoPanelObj->SetActive(true);
    SoundManager::Instance()->PlayStarSuccessSound();
}

void NewSoldierUnlockedTutorial::CloseNotice() {
    bottomMenu->Reveal();
    infoPanelObj->SetActive(false);
}

} // namespace bw
