#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiImage.h"

namespace bw {

/// A value from 0 to 1 shown along its rectangle, left to right, by the fill amount of an image.
class Slider final : public Component, public PressHandler, public DragHandler {
public:
    explicit Slider(UiImage& fill, float value = 0);

    RectTransform& rect = RectTransform::Of(object);
    /// Lets the player set the value by touch.
    bool interactable = false;
    Event<float> onValueChanged;

    float Value() const { return _value; }
    /// Clamps the value.
    void SetValue(float value);

private:
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    Ref<UiImage> _fill;
    float _value;
};

} // namespace bw
