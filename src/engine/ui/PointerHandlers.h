#pragma once

#include "engine/math/Math.h"

/// What a component derives from, beside `Component`, to hear the pointer. A touch lands on the topmost graphic that
/// is a `raycastTarget`, or else on a collider seen by a `PhysicsRaycaster`, and goes to the enabled handlers of the
/// nearest object that has any, from there upwards.
///
///     class BlockMovement : public Component, public PressHandler {
///         void OnPointerDown(const PointerEvent& event) override;
namespace bw {

/// In screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// On release wherever the pointer is by then, or when a drag handler on another object takes the touch over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, if the pointer is still on the object and no drag handler has had the touch.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

/// A drag begins once the pointer has moved a little way from where it was pressed.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In every frame of the drag in which the pointer moved, the first included.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

/// The pointer is a finger: it is over something only while it is down, wherever it was pressed. Unlike the others,
/// these go to every handler from the touched object upwards.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~HoverHandler() = default;
};

} // namespace bw
