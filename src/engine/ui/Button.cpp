/*
 * Turns pointer events into a pressed state and clicks; a click counts only if the button was
 * still pressed on release.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace bw {

bool Button::AcceptsClicks() const {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        const auto* group = above->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) {
            return false;
        }
    }
    return interactable && IsActiveAndEnabled();
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    // Remembered before the press is cleared, for OnPointerClick to read.
    _wasHeldUntilRelease = _isPressed;
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (_wasHeldUntilRelease && AcceptsClicks()) {
        OnAnyClick(*this);
        onClick();
    }
}

void Button::SetPressed(bool pressed) {
    // Only a change of state moves the part, so repeated calls cannot add the offset twice.
    if (std::exchange(_isPressed, pressed) != pressed && pressTarget) {
        pressTarget->SetAnchoredPosition(pressTarget->AnchoredPosition() + (pressed ? pressOffset : -pressOffset));
    }
}

} // namespace bw
