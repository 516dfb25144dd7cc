/*
 * Runs a pose function on unscaled time, starting again from 0 whenever the object is enabled.
 */
#include "content/art/ui/UiMotion.h"

namespace bw {

void UiMotion::OnEnable() {
    _seconds = 0;
    _pose(transform, 0);
}

void UiMotion::Update() {
    if (_duration > 0 && _seconds >= _duration) {
        return;
    }
    _seconds += Time::UnscaledDelta();
    // The clamp makes the last pose exact: with a duration of 0.5, a step from 0.49 to 0.51 still
    // poses at 0.5.
    _pose(transform, _duration > 0 ? std::min(_seconds, _duration) : _seconds);
}

void Rotate(SceneObject& object, Vec3 degreesPerSecond) {
    object.Add<UiMotion>([degreesPerSecond](Transform& transform, float seconds) {
        transform.SetLocalEulerAngles(degreesPerSecond * seconds);
    });
}

} // namespace bw
