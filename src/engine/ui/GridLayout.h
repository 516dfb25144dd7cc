#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Layout.h"

namespace bw {

/// Sets its children in rows of equal cells from the top left, and gives them the cells' size.
///
/// The cells can also fit the height that the grid has, so that a taller screen gets larger cards rather than wider
/// gaps: between `leastScale` and `mostScale` of `cellSize`, the rows fill the height of `room` (or the grid's own,
/// less its padding), and the gaps keep their size. Whatever is left over goes where `alignment` says.
///
///     auto& tiles = AddRect(panel, "Tiles").object.Add<GridLayout>(Vec2(240, 270), 4, Vec2(20));
///     tiles.balancesRows = true;
///     tiles.leastScale = 0.8F;
///     tiles.mostScale = 1.3F;
class GridLayout final : public Layout {
public:
    GridLayout(Vec2 cell, int columnCount, Vec2 gap = {});

    Vec2 cellSize;
    int columns;
    Vec2 spacing;
    /// Fills every row where that takes at most one row more than the fewest, in as many columns as give the largest
    /// cells: six children in four columns go 3 + 3, and four on a tall screen 2 + 2. Otherwise as few rows as can be,
    /// evenly filled: seven go 4 + 3.
    bool balancesRows = false;
    /// With `balancesRows`, more cells than one row holds may also take one row more than the fewest in a count of
    /// columns that leaves the last row short, if that gives clearly larger cells than the choice above: ten cells
    /// that two rows of five keep small in a tall room go 4 + 4 + 2. A short last row is then centred.
    bool mayShortenLastRow = false;
    float leastScale = 1;
    float mostScale = 1;
    /// Whether fitted cells keep their shape, within the grid's width; otherwise only their height changes.
    bool keepsShape = true;
    /// The element whose height the rows fill, such as the window of a scrolled grid; by default the grid itself.
    Ref<RectTransform> room;

    /// The cells' size in the last arrangement.
    Vec2 CellSizeNow() const { return _cellNow; }
    /// The children in each row, for this many children.
    int ColumnsFor(int count) const;

private:
    void Arrange(const std::vector<RectTransform*>& children) override;
    bool HasOutgrownArrangement() const override;
    Vec2 FittedCell(int perRow, int count) const;
    float RoomHeight() const;

    Vec2 _cellNow{0};
    float _arrangedForRoom = 0;
};

} // namespace bw
