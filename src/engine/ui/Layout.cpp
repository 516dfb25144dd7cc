/*
 * Arranges the children of a layout and remembers the result, so that RebuildIfChanged can skip
 * the work while the children, their sizes and the layout's own rectangle stay the same. Rebuild
 * goes from the innermost layouts outwards, because an inner one may change its size, which the
 * outer one then has to place.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/UiScene.h"

namespace bw {
namespace {

void RebuildBelow(const Transform& parent) {
    for (const Transform* child : parent.Children()) {
        auto* layout = child->object.Get<Layout>();
        if (layout && layout->IsEnabled()) {
            // This layout sees to everything below it, so the walk goes deeper only where there is
            // none enabled.
            layout->Rebuild();
        } else {
            RebuildBelow(*child);
        }
    }
}

} // namespace

void Layout::Rebuild() {
    RebuildBelow(transform);
    GatherChildren();
    ArrangeAndRemember();
}

void Layout::OnEnable() {
    Use<UiScene>().layouts.push_back(this);
    Rebuild();
}

void Layout::OnDisable() {
    std::erase(Use<UiScene>().layouts, this);
}

Rect Layout::Reserve(Vec2 size, int axis) {
    const Vec2 low(padding.left, padding.bottom);
    const Vec2 high(padding.right, padding.top);
    if (fitToContent) {
        Vec2 own = rect.Size();
        // Only the given axis follows the content: a height of 300 with padding of 20 and 10
        // becomes 330.
        own[axis] = (size + low + high)[axis];
        rect.SetSize(own);
    }
    // Alignment shares out the spare room: of 100 units, 0.5 leaves 50 on the low side.
    const Vec2 corner = rect.LocalRect().min + low + (rect.Size() - low - high - size) * alignment;
    return {corner, corner + size};
}

void Layout::MoveTopLeftTo(RectTransform& child, Vec2 corner) {
    const Rect local = child.LocalRect();
    child.transform.SetLocalPosition(Vec3(corner - Vec2(local.min.x, local.max.y), child.transform.LocalPosition().z));
}

bool Layout::RebuildIfChanged() {
    GatherChildren();
    // A new child may have the address of one that is gone, hence the flag.
    const auto isAsArranged = [](const RectTransform* child, const auto& arranged) {
        return child->_hasBeenLaidOut && arranged.first == child && arranged.second == child->Size();
    };
    const Rect area = rect.LocalRect();
    if (area.min == _arrangedIn.min && area.max == _arrangedIn.max && !HasOutgrownArrangement() &&
        std::ranges::equal(_children, _arranged, isAsArranged)) {
        return false;
    }
    ArrangeAndRemember();
    return true;
}

void Layout::GatherChildren() {
    _children.clear();
    for (const Transform* child : transform.Children()) {
        auto* element = child->object.ActiveSelf() ? child->object.Get<RectTransform>() : nullptr;
        if (element && !element->ignoreLayout) {
            _children.push_back(element);
        }
    }
}

void Layout::ArrangeAndRemember() {
    Arrange(_children);
    // Taken after Arrange, which may resize the layout and its children; older values would look
    // like a change next time.
    _arrangedIn = rect.LocalRect();
    _arranged.clear();
    for (RectTransform* child : _children) {
        child->_hasBeenLaidOut = true;
        _arranged.emplace_back(child, child->Size());
    }
}

} // namespace bw
