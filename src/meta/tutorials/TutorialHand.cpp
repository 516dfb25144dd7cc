/*
 * Keeps the hand over a button, following it every frame, and can make it pulse.
 */
#include "meta/tutorials/TutorialHand.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace bw {

void TutorialHand::PointAt(Button& button, Vec2 offset) {
    _target = button;
    _offset = offset;
    object.SetActive(true);
    // Placing it now avoids a frame at the old spot.
    LateUpdate();
}

void TutorialHand::PulseAt(Button& button, Vec2 offset) {
    constexpr float PulseScale = 1.85F;
    constexpr float PulseSeconds = 0.53F;
    PointAt(button, offset);
    // Without the rewind, a repeated call would pulse from a half-grown size.
    RewindTweens(transform);
    TweenScale(transform, PulseScale, PulseSeconds).SetEase(Ease::Linear).SetLoops(LoopForever, LoopType::Yoyo);
}

void TutorialHand::LateUpdate() {
    if (_target) {
        // The offset scales with the canvas: 10 units at a factor of 2 move it 20 pixels.
        transform.SetPosition(Vec3(_target->rect.ScreenRect().Center() + _offset * Canvas::ScaleFactor(), 0));
    }
}

} // namespace bw
