/*
 * Fills the stand with a soldier's model, stars and labels, and leads its three buttons to the
 * picker or the upgrade screen. UpdateStandBySoldier sets currentSoldier, which the picker
 * compares with its cards and the guns and gears buttons pass on. The arrow and the controls trade
 * places while the picker works on this stand.
 */
#include "meta/lobby/SoldierStandUI.h"

#include "core/soldiers/Soldier.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "meta/lobby/CardIndicatorUI.h"
#include "meta/lobby/SelectionScreen.h"
#include "meta/soldiers/ModelSpot.h"
#include "meta/soldiers/SoldierUpgradeScreenUI.h"

namespace bw {
namespace {

constexpr Vec2 ArrowTop{0, 371};
constexpr Vec2 ArrowBottom{0, 315};
constexpr float ArrowSeconds = 0.6F;
constexpr float LevelPunch = 2.5F;
constexpr float LevelPunchSeconds = 0.53F;

} // namespace

void SoldierStandUI::UpdateStandBySoldier(Soldier& soldier, bool updateCard, bool isLevelUp) {
    plusIcon->SetActive(false);
    currentSoldier = &soldier;
    // The transform returned here is kept because the next change has to hand it in again along
    // with the new soldier.
    currentSoldierTransform = ShowSoldierModel(soldier, *soldierPosition, currentSoldierTransform);
    for (int index = 0; MeshRenderer * star : starsMeshRenderer) {
        // The index is compared before it moves on: with 2 stars, indexes 0 and 1 light up and the
        // rest get the inactive material.
        star->material = index++ < soldier.GetSoldierStar() ? starActiveMat : starInactiveMat;
    }
    selectParticle->Play();

    // Without updateCard the indicator is hidden, and the name and level keep their old text.
    cardIndicator->object.SetActive(updateCard);
    if (updateCard) {
        soldierNameLabel->SetText(soldier.name);
        soldierLvlLabel->SetNumber(soldier.soldierLevel);
        cardIndicator->SetupIndicator(soldier);
    }
    if (isLevelUp) {
        levelUpParticle->Play();
        TweenPunchScale(soldierLvlLabel->transform, Vec3(LevelPunch), LevelPunchSeconds, 2);
    }
}

void SoldierStandUI::AlignButtonPosition() {
    button->rect.SetAnchoredX(0);
}

void SoldierStandUI::EnableSelectionArrow() {
    // The loop never ends by itself, so the last one is killed before a new one starts from the
    // top.
    selectionArrowTween.Kill();
    controls->SetActive(false);
    selectionArrow->object.SetActive(true);
    selectionArrow->SetAnchoredPosition(ArrowTop);
    selectionArrowTween = TweenAnchoredPosition(*selectionArrow, ArrowBottom, ArrowSeconds)
                              .SetEase(Ease::InOutCubic)
                              .SetLoops(LoopForever, LoopType::Yoyo);
}

void SoldierStandUI::DisableSelectionArrow() {
    selectionArrowTween.Kill();
    selectionArrow->object.SetActive(false);
    controls->SetActive(true);
}

void SoldierStandUI::TaskOnClick() {
    selectionScreen->OpenScreen(*this);
}

// Needs a soldier on the stand, since currentSoldier is dereferenced.
void SoldierStandUI::TaskOnGunsButtonClick() {
    soldierUpgradeScreenUi->OpenScreen(*currentSoldier, false, true, false);
}

void SoldierStandUI::TaskOnGearsButtonClick() {
    soldierUpgradeScreenUi->OpenScreen(*currentSoldier, false, false, true);
}

void SoldierStandUI::OnEnable() {
    plusIcon->SetActive(!currentSoldier);
    Listen(button->onClick, &SoldierStandUI::TaskOnClick);
    Listen(gunsButton->onClick, &SoldierStandUI::TaskOnGunsButtonClick);
    Listen(gearsButton->onClick, &SoldierStandUI::TaskOnGearsButtonClick);
}

} // namespace bw
