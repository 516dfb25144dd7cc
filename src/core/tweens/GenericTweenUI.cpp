/*
 * Supplies the inherited builder with a move by anchored position and a turn in world space, each
 * set to its beginning first.
 */
#include "core/tweens/GenericTweenUI.h"

#include "engine/ui/UiTweens.h"

namespace bw {

Tween RectTweenComponent::StartMove() {
    RectTransform& rectTransform = RectTransform::Of(object);
    rectTransform.SetAnchoredPosition(startPos);
    return TweenAnchoredPosition(rectTransform, endPos, animationTime);
}

Tween RectTweenComponent::StartTurn() {
    transform.SetEulerAngles(endRot);
    return TweenRotate(transform, startRot, animationTime);
}

} // namespace bw
