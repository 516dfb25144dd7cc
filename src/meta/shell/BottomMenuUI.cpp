/*
 * Keeps selectedItem as the one open tab and slides the bar in and out. Taps arrive at
 * TaskOnItemClick, which closes the old tab before it opens the new one. OnStart places the bar,
 * sets up the tabs, may move the choice to base building, and only then opens the selected tab.
 */
#include "meta/shell/BottomMenuUI.h"

#include "core/save/SaveManager.h"
#include "core/sound/HapticManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "meta/shell/BottomMenuItem.h"
#include "meta/shell/ScreenUI.h"

namespace bw {
namespace {

constexpr Vec2 ShownPosition{0, 106};
constexpr Vec2 ShownPositionOnIPhone{0, 180};
constexpr Vec2 HiddenPosition{0, -150};
constexpr float SlideSeconds = 0.3F;
constexpr int FirstBuildingLevel = 4;
constexpr int LevelsBetweenBuilding = 3;

} // namespace

void BottomMenuUI::Hide() {
    canvasGroup->interactable = false;
    RewindTweens(*rectTransform);
    TweenAnchoredPosition(*rectTransform, HiddenPosition, SlideSeconds);
}

void BottomMenuUI::Reveal() {
    canvasGroup->interactable = true;
    RewindTweens(*rectTransform);
    rectTransform->SetAnchoredPosition(HiddenPosition);
    TweenAnchoredPosition(*rectTransform, initialPos, SlideSeconds);
    // Last, so that a screen which wants the bar away has the last word.
    selectedItem->TaskOnSelect();
}

void BottomMenuUI::EnableButtons() {
    for (BottomMenuItem* item : menuItems) {
        item->EnableButton();
    }
}

void BottomMenuUI::DisableButtons() {
    for (BottomMenuItem* item : menuItems) {
        item->DisableButton();
    }
}

void BottomMenuUI::TaskOnItemClick(BottomMenuItem& clicked) {
    // A tap on the open tab must not close and reopen its screen.
    if (selectedItem == &clicked) {
        return;
    }
    audioSource->Play();
    HapticManager::Instance()->FrequentVibrate();
    // selectedItem still names the old tab here, so this has to come before the assignment.
    selectedItem->TaskOnUnselect();
    selectedItem = clicked;
    clicked.TaskOnSelect();
}

void BottomMenuUI::SetInitialPos() {
    initialPos = Use<Haptics>().GetPlatform() == Haptics::Platform::IPhone ? ShownPositionOnIPhone : ShownPosition;
    rectTransform->SetAnchoredPosition(initialPos);
}

void BottomMenuUI::OnCreate() {
    for (BottomMenuItem* item : menuItems) {
        item->OnItemClick.Subscribe(this, &BottomMenuUI::TaskOnItemClick);
    }
}

void BottomMenuUI::OnStart() {
    SetInitialPos();
    for (BottomMenuItem* item : menuItems) {
        item->InitializeItems();
    }
    // Comes before the selection below, because it may change both selectedItem and the screen's
    // isPopUp flag, and these must be set when the screen opens.
    OpenBaseBuildingIfDue();
    selectedItem->TaskOnSelect();
}

void BottomMenuUI::OpenBaseBuildingIfDue() {
    Preferences& preferences = Use<Preferences>();
    const int level = SaveManager::Instance()->LevelIndex();
    // With nothing stored the last level counts as 1, so level 4 is due (4 - 3 = 1). That stores
    // 4, and the next time is level 7 (7 - 3 = 4).
    const bool isDue =
        level >= FirstBuildingLevel && level - LevelsBetweenBuilding >= preferences.GetInt(LastBuildingLevelKey, 1);
    // Without a screen nothing is stored, so the visit stays due.
    if (!isDue || !baseBuildingScreen) {
        return;
    }
    selectedItem = baseBuildingMenuItem;
    preferences.SetInt(LastBuildingLevelKey, level);
    preferences.SetInt(BuildingTutorialKey, 0);
    baseBuildingScreen->isPopUp = true;
    Hide();
}

} // namespace bw
