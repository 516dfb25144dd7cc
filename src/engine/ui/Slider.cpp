/*
 * Maps the finger's x within the rectangle to a clamped value mirrored in the image's fill;
 * `onValueChanged` follows a real change, not the initial value.
 */
#include "engine/ui/Slider.h"

namespace bw {

Slider::Slider(UiImage& fill, float value) : _fill(fill), _value(Clamp01(value)) {
    fill.fillAmount = _value;
}

void Slider::SetValue(float value) {
    if (Clamp01(value) != _value) {
        _value = Clamp01(value);
        _fill->fillAmount = _value;
        onValueChanged(_value);
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    if (interactable) {
        SetValue(InverseLerp(rect.LocalRect().min.x, rect.LocalRect().max.x, rect.ScreenToLocal(event.position).x));
    }
}

} // namespace bw
