/*
 * Sells upgrades of one stat and keeps the card's level, price and ad icon current. A press goes
 * through payment to TaskOnRVGranted, which saves the upgrade, plays the effects and then raises
 * ActionOnClick. The tutorial borrows the card by setting its price to zero and switching its
 * button.
 */
#include "meta/weapons/WeaponUpgradeCard.h"

#include "core/resources/ResourceManager.h"
#include "core/save/SaveManager.h"
#include "core/save/SaveRecords.h"
#include "core/sound/SoundManager.h"
#include "core/util/Saturating.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/lobby/MoneyChestUI.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr float Punch = 0.1F;
constexpr float PunchSeconds = 0.3F;

} // namespace

void WeaponUpgradeCard::UpdateUpgradeCard() {
    UpdateStatText();
    adIcon->SetActive(ResourceManager::Instance()->TotalMoney() < price);
}

void WeaponUpgradeCard::UpdateStatText() {
    const SaveManager& save = *SaveManager::Instance();
    // The start year is shown as it is. The other stats count upgrades from zero but levels from
    // one, so 0 upgrades read "Lv. 01" and 11 read "Lv. 12".
    if (stat == LevelEndStat::StartYear) {
        statLvlLabel->SetNumber(save.CurrentWeaponYear());
        return;
    }
    const LevelEndData data = save.LevelEndData();
    const int count = stat == LevelEndStat::FireRate ? data.FireRateUpgradeCount : data.FireRangeUpgradeCount;
    statLvlLabel->SetText(fmt::format("Lv. {:02}", SaturatingAdd(count, 1)));
}

void WeaponUpgradeCard::TaskOnUpgradeButtonClick() {
    // A payment that does not go through leaves the stat untouched.
    if (PayElseOfferMoney(price)) {
        TaskOnRVGranted();
    }
}

void WeaponUpgradeCard::TaskOnRVGranted() {
    SaveManager& save = *SaveManager::Instance();
    switch (stat) {
    case LevelEndStat::FireRate:
        save.IncreaseFireRateUpgradeCount();
        break;
    case LevelEndStat::StartYear:
        save.IncreaseInitialYearUpgradeCount();
        break;
    case LevelEndStat::FireRange:
        save.IncreaseFireRangeUpgradeCount();
        break;
    }
    TweenPunchScale(transform, Vec3(Punch), PunchSeconds);
    upgradeParticle->Play();
    SoundManager::Instance()->PlayStarSuccessSound();
    // Must follow the save, because the label is read back from it; listeners of ActionOnClick
    // also find the new value there.
    UpdateStatText();
    ActionOnClick();
}

void WeaponUpgradeCard::SetPrice(int amount) {
    price = amount;
    priceLabel->SetText(price == 0 ? "FREE" : std::to_string(price));
    UpdateUpgradeCard();
}

void WeaponUpgradeCard::SetPriceToDefault(float delay) {
    // A tween, because it must outlast a change of tab.
    DelayedCall(this, delay, [this] {
        // defaultPrice was taken in OnCreate, before any SetPrice could change the price.
        // SetNumber then rewrites the label, so its form is the one that stays.
        SetPrice(defaultPrice);
        priceLabel->SetNumber(price);
    });
}

void WeaponUpgradeCard::DisableForTutorial() {
    tutorialDisableMask->SetActive(true);
    upgradeButton->SetEnabled(false);
}

void WeaponUpgradeCard::EnableForTutorial() {
    tutorialDisableMask->SetActive(false);
    upgradeButton->SetEnabled(true);
}

void WeaponUpgradeCard::OnEnable() {
    Listen(ResourceManager::Instance()->OnMoneyValueChanged, &WeaponUpgradeCard::UpdateUpgradeCard);
    Listen(upgradeButton->onClick, &WeaponUpgradeCard::TaskOnUpgradeButtonClick);
    // The event tells only of later changes, so the present balance has to be checked here.
    UpdateUpgradeCard();
}

} // namespace bw
