#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace bw {

/// Makes the images on and under its object a button. While it is not `interactable` it is drawn grey; while the
/// component is disabled it looks as usual. Either way it does not answer, and still stops touches.
///
///     auto& play = face.object.Add<Button>();
///     play.onClick.Subscribe(this, &Lobby::Play);
class Button final : public Component, public PressHandler {
public:
    /// Raised for every click of any button, before its own `onClick`.
    static inline Event<Button&> OnAnyClick;

    RectTransform& rect = RectTransform::Of(object);
    Event<> onClick;
    bool interactable = true;
    bool greyWhenNotInteractable = true;

    /// While held, the whole button is drawn this much smaller about its middle; its transform is left to tweens.
    float pressedScale = 0.96F;
    /// Optional: a part, such as the face above a lip, that is moved by `pressOffset` while the button is held.
    Ref<RectTransform> pressTarget;
    Vec2 pressOffset{0, -8};

    bool IsPressed() const { return _isPressed; }
    /// Whether it would answer a touch that reached it: active, enabled, and interactable along with its groups.
    bool AcceptsClicks() const;

private:
    void OnDisable() override { SetPressed(false); }
    void OnPointerDown(const PointerEvent& /*event*/) override { SetPressed(AcceptsClicks()); }
    void OnPointerUp(const PointerEvent& /*event*/) override;
    void OnPointerClick(const PointerEvent& /*event*/) override;
    void SetPressed(bool pressed);

    bool _isPressed = false;
    bool _wasHeldUntilRelease = false;
};

} // namespace bw
