/*
 * Follows one touch from press to release and turns it into handler calls. Each input tick with
 * the pointer down or just released looks up the object under it once. A press stores its press
 * and drag targets, which later ticks use wherever the pointer goes, while hovering is worked out
 * anew from the current hit. The public queries share the same hit test and handler search, so
 * they agree with what a touch would reach.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Guard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/UiScene.h"

namespace bw {
namespace {

// The handler classes do not derive from `Component` and only meet it in a concrete class, so the
// cast has to be dynamic.
template <class Handler>
Handler* AsListening(Component* component) {
    return component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

/// The nearest object, from `start` upwards, with an enabled `Handler`.
template <class Handler>
SceneObject* FindHandling(SceneObject* start) {
    while (start && std::ranges::none_of(start->Components(), AsListening<Handler>)) {
        start = start->Parent();
    }
    return start;
}

template <class Handler>
void Send(const SceneObject* target, void (Handler::*call)(const PointerEvent&), const PointerEvent& event) {
    // By index, since a handler may add components.
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        Component* component = target->Components()[i];
        if (auto* handler = AsListening<Handler>(component)) {
            Guarded(component, [&] { (handler->*call)(event); });
        }
    }
}

/// The pixel at which a point of an object, given as a fraction of its rectangle if it has one, is seen.
std::optional<Vec2> PixelOf(const SceneObject& object, Vec2 fraction) {
    // An object without a rectangle yields its origin for every fraction.
    const auto* rect = object.Get<RectTransform>();
    const Vec2 local = rect ? rect->LocalRect().min + rect->Size() * fraction : Vec2();
    const Vec3 world = object.transform.TransformPoint(Vec3(local, 0));
    if (object.GetInParent<Canvas>()) {
        return world;
    }
    const Camera* camera = Camera::Main();
    return camera ? std::optional<Vec2>(camera->WorldToScreenPoint(world)) : std::nullopt;
}

} // namespace

SceneObject* PointerRouter::HitTest(Vec2 pixel) const {
    SceneObject* hit = Use<UiScene>().HitTest(pixel);
    // The first raycaster to hit wins, in the order they were enabled, even if a later one has a
    // nearer collider.
    for (auto raycaster = raycasters.begin(); !hit && raycaster != raycasters.end(); ++raycaster) {
        hit = (*raycaster)->Cast(pixel);
    }
    return hit;
}

SceneObject* PointerRouter::PressTargetAt(Vec2 pixel) const {
    return FindHandling<PressHandler>(HitTest(pixel));
}

bool PointerRouter::IsPointerOverUi() const {
    return Use<UiScene>().HitTest(Use<Pointer>().Position()) != nullptr;
}

// Tries 25 points row by row, the centre first: in an element 200 wide, 100 from the left at half
// height, then 60, 140, 20 and 180.
std::optional<Vec2> PointerRouter::FindTouchPoint(const SceneObject& target) const {
    constexpr std::array Fractions{0.5F, 0.3F, 0.7F, 0.1F, 0.9F};
    const Rect screen{{0, 0}, Screen::Size()};
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            std::optional<Vec2> pixel = PixelOf(target, {x, y});
            if (pixel && screen.Contains(*pixel) && PressTargetAt(*pixel) == &target) {
                return pixel;
            }
        }
    }
    return std::nullopt;
}

void PointerRouter::Tick(Phase phase) {
    const Pointer& pointer = Use<Pointer>();
    if (phase != Phase::Input || !(pointer.IsDown() || pointer.WasReleased())) {
        return;
    }
    _event.position = pointer.Position();
    _event.delta = pointer.Delta();
    SceneObject* hit = HitTest(_event.position);
    if (pointer.WasPressed()) {
        _event.pressPosition = _event.position;
        Hover(hit);
        Press(hit);
        return;
    }
    // Movement comes before the release, so a last move that passes the threshold makes this a
    // drag and not a click.
    Drag();
    if (pointer.IsDown()) {
        Hover(hit);
    } else {
        Release(hit);
        Hover(nullptr);
    }
}

void PointerRouter::Press(SceneObject* hit) {
    _pressed = FindHandling<PressHandler>(hit);
    _dragged = FindHandling<DragHandler>(hit);
    _isDragging = false;
    Send(_pressed, &PressHandler::OnPointerDown, _event);
}

void PointerRouter::Drag() {
    if (!_dragged || _event.delta == Vec2()) {
        return;
    }
    if (!_isDragging) {
        // Both sides are in pixels: at a scale factor of 1.5 a drag needs 20 * 1.5 = 30 of them.
        if (glm::distance(_event.position, _event.pressPosition) < DragThreshold * Canvas::ScaleFactor()) {
            return;
        }
        _isDragging = true;
        if (_pressed != _dragged) {
            // With the press target cleared, the release cannot send it a second `OnPointerUp` or
            // a click.
            Send(std::exchange(_pressed, nullptr), &PressHandler::OnPointerUp, _event);
        }
        Send(_dragged, &DragHandler::OnBeginDrag, _event);
    }
    Send(_dragged, &DragHandler::OnDrag, _event);
}

void PointerRouter::Release(SceneObject* hit) {
    // The targets are cleared and the click is decided before a handler runs, since handlers may
    // move or disable things. If nothing was pressed and nothing is hit, `isClick` is true, but
    // `Send` ignores a null target.
    const SceneObject* pressed = std::exchange(_pressed, nullptr);
    const SceneObject* dragged = std::exchange(_dragged, nullptr);
    const bool isClick = !_isDragging && FindHandling<PressHandler>(hit) == pressed;
    Send(pressed, &PressHandler::OnPointerUp, _event);
    if (isClick) {
        Send(pressed, &PressHandler::OnPointerClick, _event);
    }
    if (std::exchange(_isDragging, false)) {
        Send(dragged, &DragHandler::OnEndDrag, _event);
    }
}

void PointerRouter::Hover(SceneObject* hit) {
    // Exits go out before enters. As the finger slides between two buttons of one panel, the first
    // hears an exit and the second an enter; the panel, still above the hit, hears neither.
    std::erase_if(_hovered, [&](const Ref<SceneObject>& object) {
        const bool isLeft = !object || !hit || !hit->transform.IsUnder(object->transform);
        if (isLeft) {
            Send(object, &HoverHandler::OnPointerExit, _event);
        }
        return isLeft;
    });
    for (SceneObject* object = hit; object; object = object->Parent()) {
        if (std::ranges::find(_hovered, object, &Ref<SceneObject>::Get) == _hovered.end()) {
            _hovered.emplace_back(object);
            Send(object, &HoverHandler::OnPointerEnter, _event);
        }
    }
}

} // namespace bw
