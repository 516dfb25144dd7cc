/*
 * Adds up the children's sizes along the stack, takes the largest across it, reserves a block of
 * that size and moves each child to its place inside.
 */
#include "engine/ui/StackLayout.h"

namespace bw {

void StackLayout::Arrange(const std::vector<RectTransform*>& children) {
    const bool isRow = direction == Direction::Row;
    const int along = isRow ? 0 : 1;
    const int across = 1 - along;

    Vec2 total(0);
    for (const RectTransform* child : children) {
        total[along] += child->Size()[along] + (child == children.front() ? 0 : spacing);
        total[across] = std::max(total[across], child->Size()[across]);
    }
    const Rect block = Reserve(total, along);

    float advance = 0;
    for (RectTransform* child : children) {
        const Vec2 spare = total - child->Size();
        // Insets count down from the top, so `alignment.y` is reversed: 40 spare units at 0.75
        // leave 40 * 0.25 = 10 above.
        const Vec2 inset = isRow ? Vec2(advance, spare.y * (1 - alignment.y)) : Vec2(spare.x * alignment.x, advance);
        MoveTopLeftTo(*child, {block.min.x + inset.x, block.max.y - inset.y});
        advance += child->Size()[along] + spacing;
    }
}

} // namespace bw
