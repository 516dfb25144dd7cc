/*
 * Turns the answer to the income offer into saved preferences and the game's balance. A granted
 * video and a cancel both end in Close, which applies the income, lets the formation move and
 * hides the popup; until one of them comes, the popup stays.
 */
#include "run/hud/IncomePopup.h"

#include "core/ads/AdManager.h"
#include "core/data/GameBalance.h"
#include "core/util/Saturating.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "run/formation/SnakeController.h"

#include <fmt/format.h>

namespace bw {
namespace {

constexpr std::string_view ShownLevelKey = "IncreaseLevel";
constexpr std::string_view StepsKey = "MoneyCollectAmount";
constexpr int MostSteps = 15;

int ShownLevel() {
    return Use<Preferences>().GetInt(ShownLevelKey, 1);
}

} // namespace

void IncomePopup::OnStart() {
    getButton->onClick.Subscribe(this, &IncomePopup::TaskOnGet);
    cancelButton->onClick.Subscribe(this, &IncomePopup::TaskOnCancel);
    // On a first run the labels read "Level 1" and "Upgrade to Level 2".
    levelLabel->SetText(fmt::format("Level {}", ShownLevel()));
    descLabel->SetText(fmt::format("Upgrade to Level {}", SaturatingAdd(ShownLevel(), 1)));
}

void IncomePopup::TaskOnGet() {
    OfferVideo(this, &IncomePopup::TaskOnRVGranted, AdPlacement::RunnerIncomeUpgrade);
}

void IncomePopup::Close(bool isUpgraded) {
    SetPerCollectAmount(isUpgraded);
    SnakeController::Instance()->EnableMovement();
    object.SetActive(false);
}

void IncomePopup::SetPerCollectAmount(bool increase) {
    Preferences& preferences = Use<Preferences>();
    if (increase) {
        preferences.SetInt(ShownLevelKey, SaturatingAdd(ShownLevel(), 1));
    }
    // With 14 steps saved, a purchase gives 15; the next gives 16, which is cut back to 15. The
    // clamp also brings a saved value outside 0 to 15 into range.
    const int steps = std::clamp(SaturatingAdd(preferences.GetInt(StepsKey), increase ? 1 : 0), 0, MostSteps);
    Use<GameBalance>().IncreasedIncome = steps;
    preferences.SetInt(StepsKey, steps);
}

} // namespace bw
