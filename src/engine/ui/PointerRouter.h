#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerHandlers.h"

#include <optional>

namespace bw {

class PhysicsRaycaster;

/// Turns the pointer into the calls of PointerHandlers.h at the start of each frame, whatever the time scale and
/// even while the world is suspended, and tells what a touch would reach.
///
///     if (const auto pixel = Use<PointerRouter>().FindTouchPoint(button.object)) { Tap(*pixel); }
class PointerRouter final : public Service {
public:
    /// How far the pointer moves before a press becomes a drag, in canvas units.
    static constexpr float DragThreshold = 20;

    /// Those that are enabled.
    std::vector<PhysicsRaycaster*> raycasters;

    /// The topmost graphic's object at that pixel, else the nearest collider's, else null.
    SceneObject* HitTest(Vec2 pixel) const;
    /// The object whose press handlers a touch at that pixel would reach, or null.
    SceneObject* PressTargetAt(Vec2 pixel) const;
    bool IsPointerOverUi() const;
    /// A pixel on the screen, as near the middle of `target` as may be, at which a press reaches it; nothing if it is
    /// hidden, covered, scrolled away or has no enabled press handler. For elements and for objects in the world.
    std::optional<Vec2> FindTouchPoint(const SceneObject& target) const;

private:
    void Tick(Phase phase) override;
    void Press(SceneObject* hit);
    void Drag();
    void Release(SceneObject* hit);
    void Hover(SceneObject* hit);

    PointerEvent _event;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _dragged;
    bool _isDragging = false;
    /// The object under the pointer and its ancestors.
    std::vector<Ref<SceneObject>> _hovered;
};

} // namespace bw
