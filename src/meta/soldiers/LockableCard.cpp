/*
 * Fills in a card for any soldier, then switches it between the locked and the open look. The lock
 * state comes from the caller and is not read from the soldier here.
 */
#include "meta/soldiers/LockableCard.h"

#include "core/soldiers/Soldier.h"
#include "core/util/UpperCase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/soldiers/SoldierUpgrade.h"

#include <fmt/core.h>

namespace bw {

void LockableCard::Show(Soldier& shown, bool isLocked) {
    soldier = &shown;
    soldierAvatar->sprite = shown.soldierSprite;
    soldierNameLabel->SetText(UpperCase(shown.name));
    soldierLvlLabel->SetNumber(shown.soldierLevel);
    // Written on open cards too, where the label is hidden below.
    unlockAtLabel->SetText(fmt::format("MISSION {}", shown.unlockAt));

    lockEffectBG->SetActive(isLocked);
    lockIcon->SetActive(isLocked);
    unlockAtLabel->object.SetActive(isLocked);
    soldierLvlIcon->SetActive(!isLocked);
    starsContainer->SetActive(!isLocked);
    button->interactable = !isLocked;
    ShowStars();
}

} // namespace bw
