#include "engine/ui/GridLayout.h"

namespace bw {

GridLayout::GridLayout(Vec2 cell, int columnCount, Vec2 gap) : cellSize(cell), columns(columnCount), spacing(gap) {
    alignment = Anchor::Top;
}

int GridLayout::ColumnsFor(int count) const {
    const int widest = std::max(1, std::min(columns, count));
    const int fewestRows = count == 0 ? 0 : (count + widest - 1) / widest;
    // As few rows as can be, evenly filled but for the last.
    const int evenly = fewestRows == 0 ? widest : (count + fewestRows - 1) / fewestRows;
    if (!balancesRows || count == 0) {
        return widest;
    }
    // A count of columns that fills every row may take one row more, if its cells are no smaller. Long rows read
    // better, so fewer columns have to give clearly larger cells.
    constexpr float ClearlyLarger = 1.2F;
    const float least = FittedCell(evenly, count).y;
    int best = 0;
    for (int perRow = widest; perRow >= std::min(2, widest); --perRow) {
        const int rows = count / perRow;
        const float side = FittedCell(perRow, count).y;
        if (count % perRow == 0 && rows <= fewestRows + 1 && side >= least &&
            (best == 0 || side > FittedCell(best, count).y * ClearlyLarger)) {
            best = perRow;
        }
    }
    best = best > 0 ? best : evenly;
    // Cells that one row holds stay in it, so that a row does not break up when cells are added to it.
    if (!mayShortenLastRow || fewestRows < 2) {
        return best;
    }
    int shorter = 0;
    for (int perRow = widest; perRow >= std::min(2, widest); --perRow) {
        const int rows = (count + perRow - 1) / perRow;
        if (count % perRow != 0 && rows <= fewestRows + 1 &&
            (shorter == 0 || FittedCell(perRow, count).y > FittedCell(shorter, count).y)) {
            shorter = perRow;
        }
    }
    return shorter > 0 && FittedCell(shorter, count).y > FittedCell(best, count).y * ClearlyLarger ? shorter : best;
}

void GridLayout::Arrange(const std::vector<RectTransform*>& children) {
    const int count = static_cast<int>(children.size());
    const int perRow = ColumnsFor(count);
    const int rows = (count + perRow - 1) / perRow;
    _arrangedForRoom = RoomHeight();
    _cellNow = FittedCell(perRow, count);
    const Vec2 pitch = _cellNow + spacing;
    const Rect block = Reserve(glm::max(Vec2(perRow, rows) * pitch - spacing, Vec2(0)), 1);

    // A short last row stands in the middle under the others.
    const int inLastRow = count - (rows - 1) * perRow;
    const float lastRowShift = mayShortenLastRow ? static_cast<float>(perRow - inLastRow) * pitch.x / 2 : 0;
    int index = 0;
    for (RectTransform* child : children) {
        Vec2 inset = Vec2(index % perRow, index / perRow) * pitch;
        if (index / perRow == rows - 1) {
            inset.x += lastRowShift;
        }
        child->SetSize(_cellNow);
        MoveTopLeftTo(*child, {block.min.x + inset.x, block.max.y - inset.y});
        ++index;
    }
}

bool GridLayout::HasOutgrownArrangement() const {
    return room && RoomHeight() != _arrangedForRoom;
}

Vec2 GridLayout::FittedCell(int perRow, int count) const {
    const int rows = (count + perRow - 1) / perRow;
    // A grid that sets its own height to its rows has no height of its own to fill.
    if (rows == 0 || (leastScale == 1 && mostScale == 1) || (fitToContent && !room)) {
        return cellSize;
    }
    const float height = RoomHeight() - padding.top - padding.bottom - static_cast<float>(rows - 1) * spacing.y;
    float scale = std::clamp(height / (static_cast<float>(rows) * cellSize.y), leastScale, mostScale);
    if (!keepsShape) {
        return {cellSize.x, cellSize.y * scale};
    }
    const float width = rect.Size().x - padding.left - padding.right - static_cast<float>(perRow - 1) * spacing.x;
    scale = std::max(std::min(scale, width / (static_cast<float>(perRow) * cellSize.x)), leastScale);
    return cellSize * scale;
}

float GridLayout::RoomHeight() const {
    return room ? room->Size().y : rect.Size().y;
}

} // namespace bw
