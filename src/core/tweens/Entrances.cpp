/*
 * Provides entrance animations that set the starting state at once and then tween from it.
 */
#include "core/tweens/Entrances.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiTweens.h"

namespace bw {
namespace {

constexpr float DeclineFadeSeconds = 0.3F;

} // namespace

Tween GrowIn(Transform& target, float seconds) {
    target.SetLocalScale(0);
    return TweenScale(target, 1.0F, seconds).SetEase(Ease::OutBack);
}

Tween OpenPopup(SceneObject& root, Transform& panel, float seconds) {
    root.SetActive(true);
    // A tween left from an earlier opening would compete with the new one for the panel.
    KillTweens(panel);
    return GrowIn(panel, seconds);
}

void FadeInDecline(Button& decline, CanvasGroup& group) {
    // Stays disabled through the delay, so the button cannot be pressed while invisible.
    decline.SetEnabled(false);
    KillTweens(group);
    group.alpha = 0;
    TweenFade(group, 1, DeclineFadeSeconds).SetDelay(DeclineDelay).OnStart(&decline, [&decline] {
        decline.SetEnabled(true);
    });
}

} // namespace bw
