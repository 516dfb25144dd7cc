#include "run/results/LevelResultUI.h"

#include "core/save/SaveManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"

namespace bw {
namespace {

constexpr float FirstStarDelay = 0.1F;
constexpr float StarInterval = 0.15F;

} // namespace

Routine LevelResultUI::LightStars() {
    const int earned = SaveManager::Instance()->GetPreviousLevelStars();
    co_await Seconds(FirstStarDelay);
    for (int i = 0; i < earned && i < std::ssize(stars); ++i) {
        TweenPunchScale(stars[i]->transform, Vec3(0.3F), 0.45F, 10, 0);
        stars[i]->color = Color();
        co_await Seconds(StarInterval);
    }
}

} // namespace bw
