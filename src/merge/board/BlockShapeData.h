#pragma once

#include "engine/math/Math.h"

#include <array>
#include <string_view>
#include <vector>

namespace bw {

/// The shapes of the bullet blocks and of the locked areas.
enum class BlockSpaheTypes {
    Level_1,
    Level_2,
    Level_3,
    Level_4,
    Level_5,
    Level_6,
    Level_7,
    Level_8,
    Level_9,
    Level_10,
    Level_11,
    Level_12,
    UnlockArea_1,
    UnlockArea_2,
    UnlockArea_3,
    UnlockArea_4,
    UnlockArea_2x2,
    UnlockArea_3x3,
    UnlockArea_3x2,
    UnlockArea_7x1,
};

/// In the enum's order, as `DataNode::Choice` takes them.
inline constexpr std::array<std::string_view, 20> BlockShapeNames{
    "Level_1",      "Level_2",        "Level_3",        "Level_4",        "Level_5",
    "Level_6",      "Level_7",        "Level_8",        "Level_9",        "Level_10",
    "Level_11",     "Level_12",       "UnlockArea_1",   "UnlockArea_2",   "UnlockArea_3",
    "UnlockArea_4", "UnlockArea_2x2", "UnlockArea_3x3", "UnlockArea_3x2", "UnlockArea_7x1"};

/// The cells that a shape covers, counted from its anchor cell along x and z. None is negative.
using Footprint = std::vector<Vec2Int>;

/// The shape of one block or locked area.
struct BlockShapeData {
    BlockSpaheTypes _blockSpaheTypes = BlockSpaheTypes::Level_1;

    /// Shared by everything of this shape.
    const Footprint& BlockDimension() const;
    /// The columns and rows that the shape spans.
    Vec2Int Extent() const;
};

} // namespace bw
