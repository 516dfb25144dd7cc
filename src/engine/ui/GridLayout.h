#pragma once

#include "engine/ui/Layout.h"

namespace bw {

/// Sets its children in rows of equal cells from the top left, and gives them the cells' size.
class GridLayout final : public Layout {
public:
    GridLayout(Vec2 cell, int columnCount, Vec2 gap = {});

    Vec2 cellSize;
    int columns;
    Vec2 spacing;

private:
    void Arrange(const std::vector<RectTransform*>& children) override;
};

} // namespace bw
