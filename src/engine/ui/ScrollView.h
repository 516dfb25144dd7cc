#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace bw {

/// A window onto larger content that the finger drags, with inertia and springy ends. It masks its rectangle, takes
/// touches anywhere in it, and takes a drag over from a button inside. Move the content to scroll from code. While it
/// moves, the pictures that lie within a view's length of the view are expected (`RenderScene::Expect`), after those
/// in view, so that those beyond what was painted ahead at first are painted as the scroll comes near them.
///
///     auto& list = AddRect(panel, "List").object.Add<ScrollView>(ScrollView::Direction::Vertical);
///     list.content.object.Add<GridLayout>(Vec2(300, 380), 3).fitToContent = true;
class ScrollView final : public Component, public DragHandler {
public:
    enum class Direction { Horizontal, Vertical };

    explicit ScrollView(Direction direction);

    RectTransform& rect;
    /// The child that moves. It starts as large as the view, hanging from the top (or left) edge, so an anchored
    /// position of 0 shows its beginning; give it its length.
    RectTransform& content;
    /// Carries `NormalizedPosition`, once in each frame in which the content moved.
    Event<Vec2> onValueChanged;

    /// From 0 with the content's left or bottom end in view to 1 with its right or top end; 0 across the direction.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopMovement() { _velocity = 0; }

private:
    /// The local positions of the content between which it fills the view.
    struct Travel {
        float min;
        float max;
    };

    void OnDisable() override;
    void LateUpdate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { _isDragging = false; }

    void Coast(float seconds);
    void ExpectPicturesNear() const;
    Travel Limits() const;
    float Overshoot(float offset) const;
    float Offset() const { return content.transform.LocalPosition()[_axis]; }
    void SetOffset(float offset);

    const int _axis;
    float _velocity = 0;
    float _lastOffset = 0;
    /// The content's offset less the finger's, as the drag began.
    float _grip = 0;
    bool _isDragging = false;
};

} // namespace bw
