/*
 * Shows a soldier as locked, selected or free to pick, and passes a tap on to the picker through
 * OnButtonClick.
 */
#include "meta/lobby/SoldierSelectCard.h"

#include "core/save/SaveManager.h"
#include "core/soldiers/Soldier.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiShadow.h"

namespace bw {

void SoldierSelectCard::SetupCard(Soldier& shown, bool isSelected) {
    // A soldier with unlockAt 5 is locked at level 4 and open from level 5.
    Show(shown, SaveManager::Instance()->LevelIndex() < shown.unlockAt);
    // This can only take the press away, so a locked card stays locked.
    button->interactable = button->interactable && !isSelected;
    selectedIcon->SetActive(isSelected);
}

void SoldierSelectCard::EnableSelectionHighlight() {
    selectionOutline->SetEnabled(true);
}

void SoldierSelectCard::DisableSelectionHighlight() {
    selectionOutline->SetEnabled(false);
}

void SoldierSelectCard::TaskOnClick() {
    constexpr float Punch = 0.1F;
    constexpr float PunchSeconds = 0.3F;
    OnButtonClick(*soldier);
    TweenPunchScale(transform, Vec3(Punch), PunchSeconds);
}

void SoldierSelectCard::OnEnable() {
    Listen(button->onClick, &SoldierSelectCard::TaskOnClick);
}

} // namespace bw
