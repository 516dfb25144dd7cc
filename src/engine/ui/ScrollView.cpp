/*
 * Scrolls by changing the content's local position along one axis. Drag events set it from the
 * finger; `LateUpdate` measures the speed meanwhile and, once the finger lets go, carries the
 * content on and springs it back within its limits. It then compares the offset with the last one
 * seen, so movement made by other code is reported too and has nearby pictures expected.
 */
#include "engine/ui/ScrollView.h"

#include "engine/platform/Pointer.h"
#include "engine/render/RenderScene.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiImage.h"

namespace bw {
namespace {

/// Rates are per second, of exponential approach.
constexpr float CoastingDrag = 2.5F;
// Twelve times the drag of free coasting, so a fling dies quickly past an end.
constexpr float OvershootDrag = 30;
constexpr float SpringRate = 12;
constexpr float VelocityTrackingRate = 20;
/// The share of the finger's movement that the content follows beyond an end.
constexpr float OvershootGive = 0.35F;
constexpr float RestingSpeed = 5;
constexpr float RestingDistance = 0.25F;

constexpr Placement FromLeftEdge{Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left, {0, 0}, {0, 0}};

} // namespace

ScrollView::ScrollView(Direction direction)
    : rect(RectTransform::Of(object)),
      content(AddRect(object, "Content", direction == Direction::Vertical ? Placement::TopBand(0) : FromLeftEdge)),
      _axis(direction == Direction::Vertical ? 1 : 0) {
    content.SetSize(rect.Size());
    object.Add<RectMask>();
    // UI touches land on graphics, so a transparent one catches those in the gaps between the
    // content's children.
    if (!object.Get<UiImage>()) {
        object.Add<UiImage>(nullptr, Color().WithAlpha(0));
    }
    _lastOffset = Offset();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Travel travel = Limits();
    Vec2 position(0);
    position[_axis] = travel.max > travel.min ? (travel.max - Offset()) / (travel.max - travel.min) : 0;
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // Writing back what was read must not stop a fling.
    if (position[_axis] != NormalizedPosition()[_axis]) {
        const Travel travel = Limits();
        SetOffset(travel.max - position[_axis] * (travel.max - travel.min));
        StopMovement();
    }
}

void ScrollView::OnDisable() {
    _isDragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    const Pointer& pointer = Use<Pointer>();
    if (pointer.WasPressed() && rect.ScreenRect().Contains(pointer.Position())) {
        StopMovement();
    }
    if (!_isDragging) {
        Coast(seconds);
    } else if (seconds > 0) {
        // Smooths the speed alike at any frame rate: over 1/60 s the old value keeps exp(-20 /
        // 60), about 72%, and the newest movement gets the rest.
        _velocity = Lerp((Offset() - _lastOffset) / seconds, _velocity, std::exp(-VelocityTrackingRate * seconds));
    }
    if (Offset() != _lastOffset) {
        onValueChanged(NormalizedPosition());
        _lastOffset = Offset();
        ExpectPicturesNear();
    }
}

void ScrollView::ExpectPicturesNear() const {
    const Rect view = rect.ScreenRect();
    Rect near = view;
    near.min[_axis] -= view.Size()[_axis];
    near.max[_axis] += view.Size()[_axis];
    const auto overlaps = [this](const Rect& one, const Rect& other) {
        return one.min[_axis] < other.max[_axis] && other.min[_axis] < one.max[_axis];
    };
    std::vector<const UiImage*> inView;
    for (const UiImage* image : content.object.GetAllInChildren<UiImage>()) {
        if (!image->sprite || image->sprite->Width() * image->sprite->Height() < Sprite::PicturePixels) {
            continue;
        }
        if (const Rect area = image->rect.ScreenRect(); overlaps(area, view)) {
            inView.push_back(image);
        } else if (overlaps(area, near)) {
            Use<RenderScene>().Expect(image->sprite);
        }
    }
    // Those in view before them, if they are still to be painted.
    for (const UiImage* image : inView) {
        Use<RenderScene>().Expect(image->sprite);
    }
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _isDragging = true;
    const float overshoot = Overshoot(Offset());
    // Undoes the damping beyond an end, so that catching the content there causes no jump: 35
    // units over count as 35 / 0.35 = 100 of finger travel, which `OnDrag` turns back into 35.
    // Subtracting `delta` leaves this frame's movement to the `OnDrag` that follows.
    _grip = Offset() - overshoot + overshoot / OvershootGive - rect.ScreenToLocal(event.position - event.delta)[_axis];
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Disabling the view ends its drag; further moves of the same touch are ignored until a new
    // drag begins.
    if (_isDragging) {
        const float wanted = _grip + rect.ScreenToLocal(event.position)[_axis];
        SetOffset(wanted - Overshoot(wanted) * (1 - OvershootGive));
    }
}

void ScrollView::Coast(float seconds) {
    const float moved = Offset() + _velocity * seconds;
    const float overshoot = Overshoot(moved);
    _velocity *= std::exp(-(overshoot == 0 ? CoastingDrag : OvershootDrag) * seconds);
    // Exponential decay never reaches zero by itself, so small speeds, and small distances below,
    // are cut off.
    if (std::abs(_velocity) < RestingSpeed) {
        StopMovement();
    }
    const float remaining = std::abs(overshoot) < RestingDistance ? 0 : overshoot * std::exp(-SpringRate * seconds);
    SetOffset(moved - overshoot + remaining);
}

ScrollView::Travel ScrollView::Limits() const {
    const Rect view = rect.LocalRect();
    const Rect inner = content.LocalRect();
    // For a view from -200 to 200 and content from -1000 to 0, min is 200, which shows the top,
    // and max is 800, which shows the bottom.
    const float min = view.max[_axis] - inner.max[_axis];
    const float max = view.min[_axis] - inner.min[_axis];
    // Content that is too short to scroll rests on the side of its pivot.
    const float rest = Lerp(max, min, content.Pivot()[_axis]);
    return min < max ? Travel{min, max} : Travel{rest, rest};
}

float ScrollView::Overshoot(float offset) const {
    const Travel travel = Limits();
    return offset - std::clamp(offset, travel.min, travel.max);
}

void ScrollView::SetOffset(float offset) {
    Vec3 position = content.transform.LocalPosition();
    if (std::exchange(position[_axis], offset) != offset) {
        content.transform.SetLocalPosition(position);
    }
}

} // namespace bw
