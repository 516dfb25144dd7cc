/*
 * Lights the earned stars one after another, in a routine that runs once when the component
 * starts.
 */
#include "run/results/LevelResultUI.h"

#include "core/save/SaveManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"

namespace bw {
namespace {

constexpr float FirstStarDelay = 0.1F;
constexpr float StarInterval = 0.15F;
constexpr float StarPunch = 0.3F;
constexpr float StarPunchSeconds = 0.45F;

} // namespace

Routine LevelResultUI::LightStars() {
    const int earned = SaveManager::Instance()->GetPreviousLevelStars();
    co_await Seconds(FirstStarDelay);
    // The smaller number wins: 5 earned stars with 3 images light 3, and 0 earned light none.
    for (int i = 0; i < earned && i < std::ssize(stars); ++i) {
        TweenPunchScale(stars[i]->transform, Vec3(StarPunch), StarPunchSeconds, 10, 0);
        stars[i]->color = Color();
        // This is shorter than the punch, so neighbours overlap: stars start at about 0.1, 0.25
        // and 0.4 seconds, each moving for 0.45.
        co_await Seconds(StarInterval);
    }
}

} // namespace bw
