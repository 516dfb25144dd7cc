#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace bw {

/// A UI element that reports being pressed and, wherever the finger is by then, released.
class InteractableButton final : public Component, public PressHandler {
public:
    Event<> PointerDown;
    Event<> PointerUp;

private:
    void OnPointerDown(const PointerEvent& /*event*/) override { PointerDown(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { PointerUp(); }
};

} // namespace bw
