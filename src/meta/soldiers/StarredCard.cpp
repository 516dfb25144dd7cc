/*
 * Fills the row of stars: with 2 earned and a progress of 0.4, four stars show 1, 1, 0.4 and 0.
 */
#include "meta/soldiers/StarredCard.h"

#include "core/soldiers/Soldier.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"

namespace bw {

void StarredCard::ShowStars() {
    constexpr float FillSeconds = 0.3F;
    // Otherwise the old tween could go on filling a star that is set directly below.
    starAnimationTween.Kill();
    const int earned = soldier->GetSoldierStar();
    for (int index = 0; UiImage * image : stars) {
        if (index == earned) {
            starAnimationTween = TweenFill(*image, soldier->GetStarProgression(), FillSeconds).SetEase(Ease::OutQuint);
        } else {
            image->fillAmount = index < earned ? 1 : 0;
        }
        ++index;
    }
}

} // namespace bw
