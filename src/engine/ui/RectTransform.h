#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// Points of a rectangle, as fractions of it from its bottom left: for anchors, pivots and alignment.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5F, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5F};
inline constexpr Vec2 Center{0.5F, 0.5F};
inline constexpr Vec2 Right{1, 0.5F};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5F, 0};
inline constexpr Vec2 BottomRight{1, 0};
} // namespace Anchor

/// Room left inside the edges of a rectangle, in canvas units.
struct Padding {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Padding All(float room) { return {room, room, room, room}; }
};

/// Where an element sits in its parent, in canvas units with y up.
struct Placement {
    /// The part of the parent that the element follows. Where the two differ, it stretches with the parent.
    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    /// The point of the element that `position` places, and that it scales and turns about.
    Vec2 pivot = Anchor::Center;
    Vec2 position{0, 0};
    /// Added to the distance between the anchors.
    Vec2 size{100, 100};

    /// A fixed size, with its `pivot` at `position` from the parent's `anchor`.
    static Placement At(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = Anchor::Center);
    static Placement Centered(Vec2 position, Vec2 size) { return At(Anchor::Center, position, size); }
    /// The whole parent, less the padding.
    static Placement Fill(Padding padding = {});
    /// The parent's whole width, against its top or bottom edge; the pivot is on that edge.
    static Placement TopBand(float height);
    static Placement BottomBand(float height);
};

/// Gives an object a rectangle that follows its parent's. The object's `Transform` alone says where the pivot is and
/// how it is turned and scaled, so transform tweens work on UI, and under a `Canvas` a world position is a screen
/// pixel. Reparenting keeps the size; build a stretched element under the parent it is meant for.
///
///     RectTransform& title = AddRect(panel, "Title", Placement::At(Anchor::Top, {0, -90}, {600, 120}));
///     title.object.Add<Text>("SETTINGS", 72.0F);
class RectTransform final : public Component {
public:
    /// Keeps the object's local position.
    RectTransform() = default;
    explicit RectTransform(const Placement& placement) { Place(placement); }

    /// The object's rect transform, added if it has none.
    static RectTransform& Of(SceneObject& object);

    /// A layout on the parent leaves this element where it is.
    bool ignoreLayout = false;

    void Place(const Placement& placement);

    /// The pivot's offset from the anchor.
    Vec2 AnchoredPosition() const { return Vec2(transform.LocalPosition()) - AnchorPoint(); }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// The real size, stretched or not. Setting it keeps the pivot in place; the children follow their anchors.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { Reshape(size, _pivot); }
    void SetWidth(float width) { SetSize({width, _size.y}); }
    void SetHeight(float height) { SetSize({_size.x, height}); }
    Vec2 Pivot() const { return _pivot; }

    /// The rectangle in the object's own space, where the pivot is the origin.
    Rect LocalRect() const { return {-_pivot * _size, (1.0F - _pivot) * _size}; }
    /// Under a `Canvas`: the pixels that the rectangle covers, or the box around it if it is turned.
    Rect ScreenRect() const;
    /// Under a `Canvas`: a screen pixel in the object's own space.
    Vec2 ScreenToLocal(Vec2 pixel) const { return transform.InverseTransformPoint(Vec3(pixel, 0)); }

private:
    friend class Layout;

    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void Reshape(Vec2 size, Vec2 pivot);
    void FollowParent(const Rect& before, const Rect& after);

    Vec2 _anchorMin = Anchor::Center;
    Vec2 _anchorMax = Anchor::Center;
    Vec2 _pivot = Anchor::Center;
    Vec2 _size{100, 100};
    bool _hasBeenLaidOut = false;
};

/// A new last child with a rect transform.
RectTransform& AddRect(SceneObject& parent, std::string name, const Placement& placement = Placement::Fill());

} // namespace bw
