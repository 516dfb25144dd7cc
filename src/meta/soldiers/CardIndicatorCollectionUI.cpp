/*
 * Adds to the shared card bar a locked state, an orange price while the money is short, and a
 * punch with particles after an upgrade.
 */
#include "meta/soldiers/CardIndicatorCollectionUI.h"

#include "core/soldiers/Soldier.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "meta/soldiers/CollectionScreenUI.h"

namespace bw {
namespace {

constexpr Color ShortOfMoneyColor = Color::Hex(0xf2821d);
constexpr float UpgradePunch = -0.1F;
constexpr float UpgradePunchSeconds = 0.4F;

} // namespace

void CardIndicatorCollectionUI::SetupIndicator(Soldier& soldier) {
    CardBar::SetupIndicator(soldier);
    lockedText->SetActive(soldier.IsLocked());
    // The base call shows the progress bar by card count alone, so a locked soldier's bar has to
    // be hidden after it.
    if (soldier.IsLocked()) {
        fillContainer->SetActive(false);
    }
}

void CardIndicatorCollectionUI::ShowPrice(bool isAffordable) {
    upgradeCostLabel->color = isAffordable ? Color() : ShortOfMoneyColor;
}

void CardIndicatorCollectionUI::ShowUpgraded() {
    collectionScreen->SetCards();
    // Rewound before LocalScale is read, so that a quick second upgrade does not measure its punch
    // from a half-punched scale.
    RewindTweens(*soldierCardContainer);
    TweenPunchScale(*soldierCardContainer, soldierCardContainer->LocalScale() * UpgradePunch, UpgradePunchSeconds, 1);
    upgradeParticle->Play();
}

} // namespace bw
