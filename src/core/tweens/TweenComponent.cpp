/*
 * Builds one sequence from the parts that are switched on, taking the move and the turn from the
 * subclass.
 */
#include "core/tweens/TweenComponent.h"

namespace bw {

void TweenComponent::BuildSequence() {
    sequence = Sequence(*this);
    // Inserting at 0 instead of appending makes the parts run together.
    const auto join = [this](const Tween& tween) { sequence.Insert(0, tween.SetEase(animationEase)); };
    if (posChange) {
        join(StartMove());
    }
    if (scaleChange) {
        transform.SetLocalScale(startScale);
        join(TweenScale(transform, endScale, animationTime));
    }
    if (rotChange) {
        join(StartTurn());
    }
    sequence.SetUnscaled(isIndependentFromTimeScale);
    if (canLoop) {
        sequence.SetLoops(loopCount, loopType);
    }
}

} // namespace bw
