#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace bw {

/// Passes on a press on its object's collider.
class OnObjectClickReceiver final : public Component, public PressHandler {
public:
    Event<> OnPointerDownAction;

private:
    void OnPointerDown(const PointerEvent& /*event*/) override { OnPointerDownAction(); }
};

} // namespace bw
