/*
 * Checks the balance and shapes of the real merge table, then feeds small made-up tables to its
 * parser to see which are refused.
 */
#include "content/merge/MergeTableData.h"
#include "content/merge/TableLayout.h"
#include "content/merge/TableModels.h"
#include "engine/storage/DataNode.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

using MergeTableDataTest = WorldTest;

TEST_F(MergeTableDataTest, EveryMergePaysInBulletsOrRoomAndEveryBlockStaysOnItsCells) {
    const std::vector<BlockDesign>& blocks = Use<MergeTableData>().blocks;
    for (int level = 1; level <= std::ssize(blocks); ++level) {
        const BlockDesign& block = blocks[level - 1];
        if (level > 1) {
            const BlockDesign& part = blocks[level - 2];
            const auto cells = [](const BlockDesign& each) { return each.shape.BlockDimension().size(); };
            // Above level 8, a block no bigger than its part frees the room of one block, so a
            // single extra bullet is enough. Otherwise two parts of 6 bullets must give at least
            // 12.
            const bool freesABlocksRoom = level > 8 && cells(block) == cells(part);
            EXPECT_GE(block.bullets, freesABlocksRoom ? part.bullets + 1 : 2 * part.bullets);
            EXPECT_TRUE(level == 2 || cells(block) < 2 * cells(part)) << level;
        }
        const Vec3 size = BlockMesh(level)->LocalBounds().Size();
        // The mesh is slightly smaller than its cells, by about 0.08, which leaves a gap between
        // neighbours.
        EXPECT_THAT(Vec2(size.x, size.z), IsNear(Vec2(block.shape.Extent()) * TableLayout::Cell - 0.08F, 0.05F));
    }
}

TEST_F(MergeTableDataTest, RefusesUnevenTicksAndMisplacedAreas) {
    const auto read = [](int perTick, std::string_view areaAt) {
        std::string text = fmt::format(
            "[[areas]]\nshape = 'UnlockArea_2x2'\nat = [0, 0]\n[[areas]]\nshape = 'UnlockArea_2x2'\nat = {}\n", areaAt);
        for (int level = 1; level <= 7; ++level) {
            text += fmt::format("[[blocks]]\nshape = 'Level_1'\nbullets = 6\nper_tick = {}\n", perTick);
        }
        MergeTableData{ParseData("tick_seconds = 0.1\nbelt_seconds = 0.3\n" + text)};
    };
    // This is the valid baseline: 6 bullets divide evenly by 3 per tick but not by 4, and [2, 0]
    // lies beside the first 2x2 area, while [1, 1] overlaps it.
    EXPECT_NO_THROW(read(3, "[2, 0]"));
    EXPECT_THROW(read(4, "[2, 0]"), DataError);
    EXPECT_THROW(read(3, "[1, 1]"), DataError);
    EXPECT_THROW(read(3, "[6, 0]"), DataError);
}

} // namespace

} // namespace bw
