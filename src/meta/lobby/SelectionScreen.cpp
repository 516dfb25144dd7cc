/*
 * Lets the player swap the soldier on a stand while keeping the choice in selectedSoldiers, a copy
 * that OpenScreen loads from the save and CloseScreen writes back. A tap on a card reaches
 * TaskOnSelectionButtonClick, which changes that list, the stand and the cards together.
 * selectedSoldierStand names the stand being filled, so OpenScreen must come before a pick or
 * CloseScreen.
 */
#include "meta/lobby/SelectionScreen.h"

#include "core/save/SaveManager.h"
#include "core/soldiers/Soldier.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "meta/lobby/SoldierSelectCard.h"
#include "meta/lobby/SoldierStandUI.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/shell/ResourceScreenUI.h"
#include "meta/soldiers/SoldierUpgrade.h"

namespace bw {
namespace {

constexpr Vec2 HiddenPosition{0, -810};
constexpr float OpenSeconds = 0.3F;
constexpr float CloseSeconds = 0.2F;

} // namespace

void SelectionScreen::OpenScreen(SoldierStandUI& stand) {
    if (selectedSoldierStand) {
        selectedSoldierStand->DisableSelectionArrow();
    }
    selectedSoldierStand = stand;
    stand.EnableSelectionArrow();
    // With the picker already open, another stand only takes over the arrow and the highlight.
    // Loading again here would drop picks that are not yet saved.
    if (!IsActiveAndEnabled()) {
        bottomMenu->Hide();
        resourceScreen->Hide();
        selectedSoldiers = SaveManager::Instance()->LoadSelectedSoldiers();
        SetCards();
        SetEnabled(true);
        object.SetActive(true);
        // A slide out may still be running, and its end would switch the object off under the
        // reopened picker.
        KillTweens(*selfRectTransform);
        selfRectTransform->SetAnchoredPosition(HiddenPosition);
        TweenAnchoredPosition(*selfRectTransform, {0, 0}, OpenSeconds);
    }
    HighlightSelection(stand);
}

void SelectionScreen::CloseScreen() {
    // Saved first: revealing the tab bar fills the stand again from the save.
    SaveManager::Instance()->SaveSelectedSoldiers(selectedSoldiers);
    bottomMenu->Reveal();
    resourceScreen->Reveal();
    selectedSoldierStand->DisableSelectionArrow();
    // A pick on the way out would not be saved.
    SetEnabled(false);
    KillTweens(*selfRectTransform);
    TweenAnchoredPosition(*selfRectTransform, HiddenPosition, CloseSeconds).OnComplete(this, [this] {
        object.SetActive(false);
    });
}

void SelectionScreen::SetCards() {
    for (std::size_t index = 0; Soldier * soldier : SoldiersByUnlockLevel()) {
        // at() throws when there are more soldiers than cards.
        soldierCards.at(index++)->SetupCard(*soldier, IsSoldierSelected(*soldier));
    }
}

void SelectionScreen::HighlightSelection(const SoldierStandUI& stand) {
    for (SoldierSelectCard* card : soldierCards) {
        if (card->soldier == stand.currentSoldier) {
            card->EnableSelectionHighlight();
        } else {
            card->DisableSelectionHighlight();
        }
    }
}

void SelectionScreen::DisableHighlightSelection(const SoldierStandUI& stand) {
    for (SoldierSelectCard* card : soldierCards) {
        if (card->soldier == stand.currentSoldier) {
            card->DisableSelectionHighlight();
        }
    }
}

void SelectionScreen::TaskOnSelectionButtonClick(Soldier& soldier) {
    if (selectedSoldiers.empty()) {
        selectedSoldiers.push_back(soldier.soldierType);
    } else if (!IsSoldierSelected(soldier)) {
        // The new type takes the old one's place in the list: with A and B chosen and A on the
        // stand, picking C gives C and B. This must come before the stand is updated, which
        // replaces currentSoldier.
        std::ranges::replace(selectedSoldiers, selectedSoldierStand->currentSoldier->soldierType, soldier.soldierType);
    }
    selectedSoldierStand->UpdateStandBySoldier(soldier, true, false);
    HighlightSelection(*selectedSoldierStand);
    SetCards();
}

bool SelectionScreen::IsSoldierSelected(const Soldier& soldier) const {
    return std::ranges::count(selectedSoldiers, soldier.soldierType) > 0;
}

void SelectionScreen::OnEnable() {
    for (SoldierSelectCard* card : soldierCards) {
        Listen(card->OnButtonClick, &SelectionScreen::TaskOnSelectionButtonClick);
    }
}

} // namespace bw
