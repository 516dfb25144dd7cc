/*
 * Turns anchors, pivot and size into a local position and a rectangle, and passes changes on down
 * the tree. A new size or pivot goes through `Reshape`, which has each child rectangle shift and
 * stretch by its own anchors, and so on below. Positions live only in the `Transform`, so merely
 * moving an element leaves its children's values alone.
 */
#include "engine/ui/RectTransform.h"

namespace bw {

Placement Placement::At(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    return {anchor, anchor, pivot, position, size};
}

// With 10 left and 30 right in a parent 200 wide, the position is -10 and the size -40: 160 wide
// about x = 90, so from 10 to 170.
Placement Placement::Fill(Padding padding) {
    const Vec2 low(padding.left, padding.bottom);
    const Vec2 high(padding.right, padding.top);
    return {Anchor::BottomLeft, Anchor::TopRight, Anchor::Center, (low - high) * 0.5F, -(low + high)};
}

Placement Placement::TopBand(float height) {
    return {Anchor::TopLeft, Anchor::TopRight, Anchor::Top, {0, 0}, {0, height}};
}

Placement Placement::BottomBand(float height) {
    return {Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom, {0, 0}, {0, height}};
}

RectTransform& RectTransform::Of(SceneObject& object) {
    auto* existing = object.Get<RectTransform>();
    return existing ? *existing : object.Add<RectTransform>();
}

void RectTransform::Place(const Placement& placement) {
    _anchorMin = placement.anchorMin;
    _anchorMax = placement.anchorMax;
    // The anchors must be stored before this and the position set after it, since the anchor point
    // depends on the anchors and on the new pivot.
    Reshape(ParentRect().Size() * (_anchorMax - _anchorMin) + placement.size, placement.pivot);
    SetAnchoredPosition(placement.position);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    transform.SetLocalPosition(Vec3(AnchorPoint() + position, transform.LocalPosition().z));
}

Rect RectTransform::ScreenRect() const {
    const Rect local = LocalRect();
    const Vec3 first = transform.TransformPoint(Vec3(local.min, 0));
    Bounds box{first, first};
    for (const Vec2& corner : {Vec2(local.min.x, local.max.y), local.max, Vec2(local.max.x, local.min.y)}) {
        box.Include(transform.TransformPoint(Vec3(corner, 0)));
    }
    return {box.min, box.max};
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = object.Parent() ? object.Parent()->Get<RectTransform>() : nullptr;
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void RectTransform::Reshape(Vec2 size, Vec2 pivot) {
    // Ends the descent at an element that keeps its size, as one with equal anchors does when its
    // parent grows.
    if (size == _size && pivot == _pivot) {
        return;
    }
    const Rect before = LocalRect();
    _size = size;
    _pivot = pivot;
    for (const Transform* child : transform.Children()) {
        if (auto* rect = child->object.Get<RectTransform>()) {
            rect->FollowParent(before, LocalRect());
        }
    }
}

void RectTransform::FollowParent(const Rect& before, const Rect& after) {
    const Vec2 growth = after.Size() - before.Size();
    // If a parent with a central pivot grows from 100 to 200 wide, its left edge moves by -50: a
    // child anchored left shifts by -50, one anchored right by -50 + 100 = 50.
    const Vec2 shift = after.min - before.min + growth * glm::mix(_anchorMin, _anchorMax, _pivot);
    transform.SetLocalPosition(transform.LocalPosition() + Vec3(shift, 0));
    SetSize(_size + growth * (_anchorMax - _anchorMin));
}

RectTransform& AddRect(SceneObject& parent, std::string name, const Placement& placement) {
    return parent.AddChild(std::move(name)).Add<RectTransform>(placement);
}

} // namespace bw
