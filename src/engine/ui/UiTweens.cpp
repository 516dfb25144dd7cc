/*
 * Maps UI properties onto the general tween calls. A rect's anchored position is read and written
 * through member functions, so it goes through TweenRect, while public fields such as alpha and
 * colour are handed over directly.
 */
#include "engine/ui/UiTweens.h"

namespace bw {
namespace {

/// Tweens a property of a rect transform on behalf of its transform, which the component need not outlive.
template <class T, class Get>
Tween TweenRect(RectTransform& target, Get get, void (RectTransform::*set)(T), T to, float seconds) {
    // The lambdas run after this call has returned, so each keeps its own Ref.
    const Ref<RectTransform> rect = target;
    return TweenProperty(
        target.transform, [rect, get] { return get(*rect); }, [rect, set](T value) { (*rect.*set)(value); }, to,
        seconds);
}

} // namespace

Tween TweenAnchoredPosition(RectTransform& target, Vec2 to, float seconds) {
    return TweenRect(target, std::mem_fn(&RectTransform::AnchoredPosition), &RectTransform::SetAnchoredPosition, to,
                     seconds);
}

Tween TweenAnchoredX(RectTransform& target, float to, float seconds) {
    // The tween carries x alone and so holds no stale y to write back.
    const auto get = [](const RectTransform& rect) { return rect.AnchoredPosition().x; };
    return TweenRect(target, get, &RectTransform::SetAnchoredX, to, seconds);
}

Tween TweenAnchoredY(RectTransform& target, float to, float seconds) {
    const auto get = [](const RectTransform& rect) { return rect.AnchoredPosition().y; };
    return TweenRect(target, get, &RectTransform::SetAnchoredY, to, seconds);
}

Tween TweenAnchoredJump(RectTransform& target, Vec2 to, float power, int jumps, float seconds) {
    // Jumps work on the local position, so the anchored distance is added to it: from anchored x
    // 10 to 110 with local x 40, the goal is 140. It is worked out now, from where the rect stands
    // at the call.
    const Vec3 goal = target.transform.LocalPosition() + Vec3(to - target.AnchoredPosition(), 0);
    return TweenLocalJump(target.transform, goal, power, jumps, seconds);
}

// Fades everything below the group as well, since its alpha is multiplied into the subtree.
Tween TweenFade(CanvasGroup& target, float alpha, float seconds) {
    return TweenValue(target, target.alpha, alpha, seconds);
}

Tween TweenFade(Graphic& target, float alpha, float seconds) {
    return TweenValue(target, target.color.a, alpha, seconds);
}

Tween TweenFade(WorldGraphic& target, float alpha, float seconds) {
    return TweenValue(target, target.color.a, alpha, seconds);
}

// Alpha is part of the colour, so this and a TweenFade on the same graphic would both write it.
Tween TweenColor(Graphic& target, Color to, float seconds) {
    return TweenValue(target, target.color, to, seconds);
}

Tween TweenColor(WorldGraphic& target, Color to, float seconds) {
    return TweenValue(target, target.color, to, seconds);
}

Tween TweenFill(UiImage& target, float amount, float seconds) {
    return TweenValue(target, target.fillAmount, amount, seconds);
}

} // namespace bw
