#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/WorldGraphic.h"

/// Tweens of UI. Those of a rect have its transform as their target, like the scales, punches and jumps of Tween.h, so
/// they are killed and rewound together. The others have the component they are given.
///
///     TweenAnchoredPosition(*panel, {0, 0}, 0.3F);
///     TweenFade(*backdrop, 0.9F, 0.3F);
namespace bw {

Tween TweenAnchoredPosition(RectTransform& target, Vec2 to, float seconds);
Tween TweenAnchoredX(RectTransform& target, float to, float seconds);
Tween TweenAnchoredY(RectTransform& target, float to, float seconds);
/// Hops `jumps` times, `power` canvas units high.
Tween TweenAnchoredJump(RectTransform& target, Vec2 to, float power, int jumps, float seconds);

inline void KillTweens(const RectTransform& target) {
    KillTweens(target.transform);
}
inline void RewindTweens(const RectTransform& target) {
    RewindTweens(target.transform);
}
inline void CompleteTweens(const RectTransform& target) {
    CompleteTweens(target.transform);
}
inline bool IsTweening(const RectTransform& target) {
    return IsTweening(target.transform);
}

Tween TweenFade(CanvasGroup& target, float alpha, float seconds);
Tween TweenFade(Graphic& target, float alpha, float seconds);
Tween TweenFade(WorldGraphic& target, float alpha, float seconds);
Tween TweenColor(Graphic& target, Color to, float seconds);
Tween TweenColor(WorldGraphic& target, Color to, float seconds);
Tween TweenFill(UiImage& target, float amount, float seconds);

} // namespace bw
