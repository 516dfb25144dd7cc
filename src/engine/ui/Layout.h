#pragma once

#include "engine/ui/RectTransform.h"

namespace bw {

/// Places the active child elements of its object, in order. It does so when enabled and, before a frame is drawn,
/// whenever the children, their sizes or its own size have changed; in between they are free to be tweened.
class Layout : public Component {
public:
    RectTransform& rect = RectTransform::Of(object);
    Padding padding;
    /// Where the children sit when there is room to spare, as an `Anchor`.
    Vec2 alignment = Anchor::Center;
    /// Sets the element's own length (a row's width, otherwise the height) to what the children need.
    bool fitToContent = false;

    /// Places the children now, those of layouts below first: to read their positions at once, or after a change of
    /// settings.
    void Rebuild();

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Arrange(const std::vector<RectTransform*>& children) = 0;
    /// Makes room for `size` along `axis` if `fitToContent`, and returns where a block of that size goes.
    Rect Reserve(Vec2 size, int axis);
    static void MoveTopLeftTo(RectTransform& child, Vec2 corner);
    /// Whether something besides the children and the own rectangle has changed what the arrangement would be.
    virtual bool HasOutgrownArrangement() const { return false; }

private:
    friend class UiScene;

    /// Returns whether there was anything to do.
    bool RebuildIfChanged();
    void GatherChildren();
    void ArrangeAndRemember();

    std::vector<RectTransform*> _children;
    /// What the last arrangement was made for; the pointers are only compared.
    std::vector<std::pair<const RectTransform*, Vec2>> _arranged;
    Rect _arrangedIn;
};

} // namespace bw
