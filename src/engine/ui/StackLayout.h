#pragma once

#include "engine/ui/Layout.h"

namespace bw {

/// Sets its children side by side in a row, left to right, or in a column, top to bottom. They keep their sizes.
///
///     AddRect(panel, "Rewards").object.Add<StackLayout>(StackLayout::Direction::Row, 24.0F);
class StackLayout final : public Layout {
public:
    enum class Direction { Row, Column };

    explicit StackLayout(Direction along, float gap = 0) : direction(along), spacing(gap) {}

    Direction direction;
    float spacing;

private:
    void Arrange(const std::vector<RectTransform*>& children) override;
};

} // namespace bw
