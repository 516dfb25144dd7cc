#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace bw {

/// What the ready-made animations GenericTween, GenericTweenUI and GenericUITween share: one sequence that moves,
/// scales and turns the object all at once, set up by a builder. It ends with the component.
///
///     auto& pulse = hand.Add<GenericUITween>();
///     pulse.posChange = false;
///     pulse.scaleChange = pulse.canLoop = true;
///     pulse.endScale = Vec3(1.2F);
class TweenComponent : public Component {
public:
    bool isIndependentFromTimeScale = false;
    float animationTime = 1;
    Ease animationEase = Ease::Linear;
    bool canLoop = false;
    int loopCount = LoopForever;
    LoopType loopType = LoopType::Yoyo;

    /// Between the `startPos` and `endPos` of the subclass. On unless switched off.
    bool posChange = true;

    bool scaleChange = false;
    Vec3 startScale{1};
    Vec3 endScale{1};

    /// Unlike the other two this runs backwards, from `endRot` to `startRot`, the shortest way.
    bool rotChange = false;
    Vec3 startRot;
    Vec3 endRot;

protected:
    /// Puts the object at the start and plays.
    void BuildSequence();

    Sequence sequence;

private:
    /// Each sets its start value and returns the tween away from it.
    virtual Tween StartMove() = 0;
    virtual Tween StartTurn() = 0;
};

} // namespace bw
