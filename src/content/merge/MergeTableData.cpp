/*
 * Turns merge_table into checked block and area designs, so that the table's builders can use them
 * without testing them again. The constructor reads blocks first, then areas, passing one list of
 * covered cells from area to area to catch overlaps.
 */
#include "content/merge/MergeTableData.h"

#include "content/art/Palette.h"
#include "content/merge/TableLayout.h"
#include "core/data/GameBalance.h"
#include "engine/storage/DataNode.h"
#include "merge/offers/MergeParachuteOffer.h"

namespace bw {
namespace {

BlockShapeData ReadShape(const DataNode& entry) {
    const BlockShapeData shape{entry.Choice<BlockSpaheTypes>("shape", BlockShapeNames)};
    // BlockLabelCell divides by the number of cells, so a shape without cells must not get
    // through.
    if (shape.BlockDimension().empty()) {
        entry.Fail("shape", "a shape with cells");
    }
    return shape;
}

BlockDesign ReadBlock(const DataNode& entry) {
    entry.AllowOnly({"shape", "bullets", "per_tick", "color"});
    const BlockDesign block{ReadShape(entry), entry.Int("bullets", AtLeast(1)), entry.Int("per_tick", AtLeast(1)),
                            Palette::Read(entry, "color", Palette::Blue)};
    // 12 bullets at 4 per tick last exactly 3 ticks; 10 at 4 would leave 2 over and are refused.
    if (block.bullets % block.perTick != 0) {
        entry.Fail("per_tick", "a number that divides the bullets, so that the block gives what it shows");
    }
    return block;
}

/// Adds the area's cells to `covered`.
AreaDesign ReadArea(const DataNode& entry, int areaCount, Footprint& covered) {
    entry.AllowOnly({"shape", "at", "price", "leads_to"});
    AreaDesign area{ReadShape(entry), entry.Vector2("at")};
    if (entry.Has("price")) {
        area.price = entry.Int("price", AtLeast(1));
    }
    if (entry.Has("leads_to")) {
        area.leadsTo = entry.Int("leads_to", Between(0, areaCount - 1));
    }
    for (const Vec2Int& offset : area.shape.BlockDimension()) {
        const Vec2Int cell = area.at + offset;
        // Clamping changes a cell that is off the grid: with 7 by 6 cells, (7, 0) becomes (6, 0)
        // and fails.
        if (cell != glm::clamp(cell, Vec2Int(0), TableLayout::GridSize - 1) || std::ranges::count(covered, cell) > 0) {
            entry.Fail("at", "a place on the grid, clear of the other areas");
        }
        covered.push_back(cell);
    }
    return area;
}

} // namespace

MergeTableData::MergeTableData() : MergeTableData(LoadData("merge_table")) {}

MergeTableData::MergeTableData(const DataNode& file) {
    file.AllowOnly({"tick_seconds", "belt_seconds", "blocks", "areas"});
    // Takes the higher of the two limits: with 5 and 8, the file needs 8 blocks.
    const int levelsNeeded =
        std::max(MergeParachuteOffer::MaximumOfferLevel, Use<GameBalance>().MaximumButtonUpgradeLevel);
    for (const DataNode& entry : file.Items("blocks", AtLeast(levelsNeeded))) {
        blocks.push_back(ReadBlock(entry));
    }
    Footprint covered;
    // Read as a whole first, so that leads_to can be checked against the full count and may name a
    // later area.
    const std::vector<DataNode> entries = file.Items("areas");
    for (const DataNode& entry : entries) {
        areas.push_back(ReadArea(entry, static_cast<int>(entries.size()), covered));
    }
    tickSeconds = file.Float("tick_seconds", Between(0.02, 2));
    beltSeconds = file.Float("belt_seconds", Between(0.1, 2));
}

} // namespace bw
