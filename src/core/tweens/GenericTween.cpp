/*
 * Settles the end points of a world-space move, then has the inherited builder call back for the
 * move and the turn.
 */
#include "core/tweens/GenericTween.h"

namespace bw {

void GenericTween::OnStart() {
    if (useCurrentPos) {
        startPos = transform.Position();
        endPos = {fixedX ? startPos.x : endPos.x, fixedY ? startPos.y : endPos.y, fixedZ ? startPos.z : endPos.z};
    }
    BuildSequence();
    if (startDelay > 0) {
        // Building has already put the object at its start values, so it holds them during the
        // delay.
        sequence.Pause();
        DelayedCall(this, startDelay, [this] { sequence.Play(); });
    }
}

Tween GenericTween::StartMove() {
    transform.SetPosition(startPos);
    return TweenMove(transform, endPos, animationTime);
}

Tween GenericTween::StartTurn() {
    transform.SetLocalEulerAngles(endRot);
    return TweenLocalRotate(transform, startRot, animationTime);
}

} // namespace bw
