/*
 * Shows one weapon as locked, unlocked or next in line, and passes taps on only in the last case.
 */
#include "meta/weapons/WeaponCard.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace bw {

void WeaponCard::Setup(SpritePtr image, int year, int index, bool isUnlock, bool isNext) {
    weaponImage->sprite = std::move(image);
    weaponYearLabel->SetNumber(year);
    weaponIndex = index;
    weaponYear = year;
    ShowState(isUnlock, isNext);
}

void WeaponCard::UpdateCard(bool isUnlock, bool isNext, std::function<void()> callback) {
    ShowState(isUnlock, isNext);
    // Cards are refreshed repeatedly; without clearing, callbacks would pile up and one tap would
    // run several.
    adButton->onClick.Clear();
    if (isNext) {
        adButton->onClick.Subscribe(this, std::move(callback));
    }
}

void WeaponCard::ShowState(bool isUnlock, bool isNext) {
    lockEffect->SetActive(!isUnlock);
    adIcon->SetActive(isNext);
    adButton->SetEnabled(isNext);
}

} // namespace bw
