/*
 * Looks up the cells that a shape covers in one shared table and derives the shape's span from
 * them.
 */
#include "merge/board/BlockShapeData.h"

namespace bw {
namespace {

// Goes column by column from the anchor: Rectangle(2, 1) gives {0, 0}, {1, 0}.
Footprint Rectangle(int columns, int rows) {
    Footprint cells;
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            cells.emplace_back(i, j);
        }
    }
    return cells;
}

} // namespace

const Footprint& BlockShapeData::BlockDimension() const {
    // Indexed by the enum's value, so the entries must keep the order of BlockSpaheTypes.
    static const std::array<Footprint, BlockShapeNames.size()> footprints{
        Rectangle(1, 1),
        Rectangle(2, 1),
        Rectangle(3, 1),
        Footprint{{0, 0}, {1, 0}, {1, 1}},
        Footprint{{0, 0}, {1, 0}, {1, 1}, {2, 0}},
        Footprint{{0, 0}, {0, 1}, {0, 2}, {1, 2}},
        Footprint{{0, 0}, {1, 0}, {1, 1}, {2, 1}},
        Rectangle(2, 2),
        Footprint{{0, 0}, {0, 1}, {1, 1}, {1, 2}},
        Footprint{{0, 0}, {1, 0}, {2, 0}, {2, 1}},
        Footprint{{0, 0}, {0, 1}, {1, 0}, {2, 0}},
        Footprint{},
        Rectangle(3, 4),
        Rectangle(2, 3),
        Rectangle(4, 2),
        Rectangle(2, 5),
        Rectangle(2, 2),
        Rectangle(3, 3),
        Rectangle(3, 2),
        Rectangle(7, 1),
    };
    return footprints.at(static_cast<std::size_t>(_blockSpaheTypes));
}

Vec2Int BlockShapeData::Extent() const {
    // Cells count from 0, hence the + 1: {0, 0}, {1, 0}, {1, 1} span 2 by 2. The start value makes
    // an empty footprint span one cell.
    Vec2Int extent{1, 1};
    for (const Vec2Int& cell : BlockDimension()) {
        extent = glm::max(extent, cell + 1);
    }
    return extent;
}

} // namespace bw
