#pragma once

#include "engine/math/Color.h"
#include "engine/scene/World.h"
#include "merge/board/BlockShapeData.h"

#include <optional>

namespace bw {

class DataNode;

struct BlockDesign {
    BlockShapeData shape;
    int bullets = 0;
    int perTick = 1;
    Color color;
};

struct AreaDesign {
    BlockShapeData shape;
    Vec2Int at{0, 0};
    /// Without one it costs a video.
    std::optional<int> price;
    /// The index of the area that costs a video once this one is open.
    std::optional<int> leadsTo;
};

/// The blocks, locked areas and conveyor of merge_table.toml; broken data throws DataError.
class MergeTableData final : public Service {
public:
    MergeTableData();
    explicit MergeTableData(const DataNode& file);

    /// By level, from 1.
    std::vector<BlockDesign> blocks;
    std::vector<AreaDesign> areas;
    float tickSeconds = 0;
    float beltSeconds = 0;
};

} // namespace bw
