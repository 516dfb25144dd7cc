#include "engine/ui/GridLayout.h"

namespace bw {

GridLayout::GridLayout(Vec2 cell, int columnCount, Vec2 gap) : cellSize(cell), columns(columnCount), spacing(gap) {
    alignment = Anchor::Top;
}

void GridLayout::Arrange(const std::vector<RectTransform*>& children) {
    const int count = static_cast<int>(children.size());
    const int perRow = std::max(1, std::min(columns, count));
    const Vec2 cells(perRow, (count + perRow - 1) / perRow);
    const Vec2 pitch = cellSize + spacing;
    const Rect block = Reserve(glm::max(cells * pitch - spacing, Vec2(0)), 1);

    int index = 0;
    for (RectTransform* child : children) {
        const Vec2 inset = Vec2(index % perRow, index / perRow) * pitch;
        child->SetSize(cellSize);
        MoveTopLeftTo(*child, {block.min.x + inset.x, block.max.y - inset.y});
        ++index;
    }
}

} // namespace bw
