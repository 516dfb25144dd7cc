/*
 * Shows the progress towards a chest earned by watching golden ads. The saved count fills the text
 * and slider at creation, and OnGoldenAdWatched brings later counts. At the goal the claim button
 * replaces the slider, and UnlockChest opens the chest and resets the counter.
 */
#include "meta/shop/GoldenAdCounter.h"

#include "core/save/SaveManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/chests/ChestOpeningScreen.h"
#include "meta/shell/ScreenUI.h"

#include <fmt/core.h>

namespace bw {

void GoldenAdCounter::OnCreate() {
    _claimButton->onClick.Subscribe(this, &GoldenAdCounter::UnlockChest);
    SaveManager& save = *SaveManager::Instance();
    save.OnGoldenAdWatched.Subscribe(this, &GoldenAdCounter::UpdateCounter);
    UpdateCounter(save.LoadGoldenAdCount());
}

void GoldenAdCounter::UpdateCounter(int count) {
    _counterText->SetText(fmt::format("{}/{}", count, _adGoal));
    // With a goal of 10, a count of 3 fills the slider to 0.3.
    _countSlider->SetValue(InverseLerp(0, static_cast<float>(_adGoal), static_cast<float>(count)));
    CheckGoalStatus(count);
}

void GoldenAdCounter::CheckGoalStatus(int count) {
    _claimButton->object.SetActive(count >= _adGoal);
    _countSlider->object.SetActive(count < _adGoal);
}

void GoldenAdCounter::UnlockChest() {
    _chestOpeningScreen->OpenScreen(*_currentScreen, *_chestReward);
    SaveManager::Instance()->ResetGoldenAdCounter();
}

} // namespace bw
