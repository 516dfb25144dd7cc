/*
 * Checks the position at each scroll and puts the view back to its middle when it enters a side
 * that is not allowed.
 */
#include "meta/shell/LimitHorizontalScroll.h"

#include "engine/ui/ScrollView.h"

namespace bw {

void LimitHorizontalScroll::OnStart() {
    scrollRect = object.Get<ScrollView>();
    if (scrollRect) {
        scrollRect->onValueChanged.Subscribe(this, &LimitHorizontalScroll::Limit);
    }
}

void LimitHorizontalScroll::Limit(Vec2 position) {
    constexpr float Middle = 0.5F;
    // With right scrolling off, 0.6 goes back to 0.5.
    if (position.x > Middle ? !allowScrollRight : !allowScrollLeft) {
        scrollRect->SetNormalizedPosition({Middle, position.y});
    }
}

} // namespace bw
