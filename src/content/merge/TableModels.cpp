/*
 * Holds the mesh recipes for the workbench, the bullet blocks and the pieces around them, and
 * works out where a shape's centre and number lie. Shapes are lists of grid cells: CellOffset
 * turns a cell into model space, and ShapeOutline turns the list into the rounded edge that blocks
 * and ghosts are extruded from. The workbench takes its measures from TableLayout, so the drawn
 * grid and belt match the places where the scene puts things. Block meshes are looked up by level
 * in MergeTableData and cached by name.
 */
#include "content/merge/TableModels.h"

#include "content/art/ModelCatalog.h"
#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "content/art/Pictures.h"
#include "content/merge/MergeTableData.h"
#include "content/merge/TableLayout.h"

#include <fmt/core.h>

namespace bw {
namespace {

using namespace TableLayout;
using Outline = MeshBuilder::Outline;

constexpr float CanopyRadius = 3.2F;
// Shared by BlockPicture and the catalogue, so that a block looks the same in both.
const Framing BlockFraming{.angles = {52, -12, 0}};

// The grid's y runs along z: cell (1, 2) lies at (2, 0, 4).
Vec3 CellOffset(Vec2Int cell) {
    return Vec3(cell.x, 0, cell.y) * Cell;
}

/// The shape's edge in plan, `inset` inside its cells and with rounded corners.
Outline ShapeOutline(const Footprint& cells, float inset, float rounding) {
    const auto covers = [&](Vec2Int cell) { return std::ranges::count(cells, cell) > 0; };
    Outline outline;
    // Walks along the edge from cell to cell, with the outside on the right hand.
    Vec2Int cell{0, 0};
    Vec2Int ahead{1, 0};
    do {
        const Vec2Int right{ahead.y, -ahead.x};
        const bool turnsLeft = !covers(cell + ahead);
        // Straight on: the cell ahead belongs to the shape and the one to its right does not. The
        // jump still goes through the loop's condition, so the walk can also end in the middle of
        // a straight side.
        if (!turnsLeft && !covers(cell + ahead + right)) {
            cell += ahead;
            continue;
        }
        const Vec2 along = ahead;
        // A missing cell ahead makes an outer corner and a left turn; if the cell ahead and the
        // one to its right are both there, it is an inner corner and a right turn.
        const Vec2 next = turnsLeft ? -right : right;
        // The inset pulls an outer corner back but pushes an inner one further along, so the edge
        // keeps its distance on both sides. With 0.1, a single cell's first corner is (0.9, -0.9).
        const Vec2 corner =
            Vec2(cell) * Cell + Vec2(right) * (Cell / 2 - inset) + along * (Cell / 2 + (turnsLeft ? -inset : inset));
        const float radius = turnsLeft ? rounding : rounding / 3;
        // Three points stand in for the arc; 0.3 of the radius is close to a true quarter circle's
        // 0.29. For the corner (0.9, -0.9) and a rounding of 0.4 they are (0.5, -0.9), (0.78,
        // -0.78) and (0.9, -0.5).
        outline.insert(outline.end(),
                       {corner - along * radius, corner + (next - along) * radius * 0.3F, corner + next * radius});
        // A left turn stays in its cell to follow the next side; a right turn steps diagonally
        // into the cell that blocks the way.
        cell += turnsLeft ? Vec2Int(0) : ahead + right;
        ahead = next;
    } while (cell != Vec2Int(0) || ahead != Vec2Int(1, 0));
    return outline;
}

/// Lies along z with its tip forward, one unit long.
void Cartridge(MeshBuilder& m, float radius) {
    m.Sides(8).Metal(Palette::Brass);
    m.Lathe({}, Axis::Z, {{radius * 1.15F, -0.5F}, {radius * 1.15F, -0.42F}, {radius, -0.4F}, {radius, 0.1F}});
    m.Metal(Palette::Copper)
        .Lathe({}, Axis::Z, {{radius * 0.92F, 0.1F}, {radius * 0.7F, 0.32F}, {radius * 0.12F, 0.5F}});
}

/// The tray of cartridges on one cell of a block.
void Tray(MeshBuilder& m, Color color, int count) {
    m.Paint(Palette::Darker(color, 0.5F)).Box({0, 0, 0}, {1.42F, 0.08F, 1.42F}, 0.04F);
    // The count must be at least 1. Two cartridges have a pitch of 0.63 and lie at x -0.315 and
    // 0.315.
    const float pitch = 1.26F / static_cast<float>(count);
    m.At({pitch / 2 - 0.63F, 0.14F, 0}, {}, Vec3(1.25F), [&] {
        // The step is divided by 1.25 because the surrounding scale multiplies it again. The cap
        // of 0.25 takes hold only for a lone cartridge, whose pitch of 1.26 would give 0.44.
        m.Row(count, {pitch / 1.25F, 0, 0}, [&] { Cartridge(m, std::min(pitch * 0.35F, 0.25F)); });
    });
}

// The layers overlap slightly and end at BlockHeight, 0.68 + 0.32 = 1. The brass band has the
// smallest inset, so it stands out from the base and the body.
void Block(MeshBuilder& m, const BlockDesign& design, int level) {
    const Footprint& cells = design.shape.BlockDimension();
    m.Paint(Palette::Darker(design.color, 0.35F))
        .Extrude({0, 0.17F, 0}, Axis::Y, ShapeOutline(cells, 0.06F, 0.4F), 0.34F);
    m.Metal(Palette::Brass).Extrude({0, 0.41F, 0}, Axis::Y, ShapeOutline(cells, 0.04F, 0.4F), 0.14F);
    m.Metal(design.color, 0.25F).Extrude({0, 0.68F, 0}, Axis::Y, ShapeOutline(cells, 0.1F, 0.4F), 0.64F, 0.12F);
    for (const Vec2Int& cell : cells) {
        const Vec3 top = CellOffset(cell) + Axis::Up * BlockHeight;
        // Comparing floats exactly works here, as both sides come from CellOffset on whole cells.
        // This cell gets one cartridge, laid crosswise and moved towards +z to leave room for the
        // number.
        if (CellOffset(cell) == BlockLabelCell(design.shape)) {
            m.At(top + Vec3(0, 0.1F, 0.42F), {0, 90, 0}, Vec3(1.25F), [&] { Cartridge(m, 0.2F); });
        } else {
            // Levels 1 to 3 show one cartridge per tray, 4 to 7 two, and 8 starts with three.
            m.At(top, [&] { Tray(m, design.color, 1 + level / 4); });
        }
    }
}

void Rivet(MeshBuilder& m, Vec3 at, float radius = 0.16F) {
    m.Sides(6).Metal(Palette::Lighter(Palette::Brass, 0.3F)).Dome(at, {radius, radius * 0.7F, radius});
}

/// A brass rail around a rectangle that lies on the origin.
void Rim(MeshBuilder& m, Vec2 size, float width, float height, Color color) {
    // The size is measured between the middles of the rails, so the outside is larger by one
    // width. Bars are lengthened by that width to close the corners.
    m.Metal(color);
    for (const float side : {-0.5F, 0.5F}) {
        m.Box({side * size.x, height / 2, 0}, {width, height, size.y + width}, 0.08F);
        m.Box({0, height / 2, side * size.y}, {size.x + width, height, width}, 0.08F);
    }
}

void BenchTop(MeshBuilder& m) {
    constexpr int Planks = 10;
    constexpr float PlankWidth = 2 * HalfWidth / Planks;
    constexpr float Length = BackZ - FrontZ;
    constexpr float MiddleZ = (BackZ + FrontZ) / 2;
    for (int i = 0; i < Planks; ++i) {
        // The tint steps run 0, 3, 2, 1 and repeat, so neighbouring planks differ.
        m.Paint(Lerp(Palette::Plank, Palette::Wood, 0.08F * static_cast<float>(i * 7 % 4)));
        m.Box({(static_cast<float>(i) + 0.5F) * PlankWidth - HalfWidth, Top - 0.4F, MiddleZ},
              {PlankWidth, 0.8F, Length}, 0.07F);
    }
    m.Paint(Palette::Wood).Box({0, Top - 1.6F, MiddleZ}, {2 * HalfWidth - 0.6F, 1.8F, Length - 0.4F});
    m.Paint(Palette::Walnut).Box({0, Top - 0.3F, FrontZ}, {2 * HalfWidth, 1.1F, 0.7F}, 0.15F);
    m.MirrorX([&] {
        m.Paint(Palette::Walnut).Box({HalfWidth - 0.1F, Top - 0.3F, MiddleZ}, {0.7F, 1.1F, Length}, 0.15F);
        for (const float z : {FrontZ + 0.2F, -18.9F, BackZ - 0.4F}) {
            m.Paint(Palette::Walnut).Box({HalfWidth - 0.3F, -2.5F, z}, {1.3F, 5, 1.3F}, 0.15F);
            m.Metal(Palette::Brass).Box({HalfWidth - 0.15F, Top - 0.25F, z - 0.05F}, {1, 1.3F, 1.2F}, 0.15F);
            Rivet(m, {HalfWidth - 0.15F, Top + 0.4F, z - 0.05F}, 0.24F);
        }
        m.Paint(Palette::Plank).Box({3.9F, Top - 1.65F, FrontZ + 0.1F}, {6.6F, 1.2F, 0.5F}, 0.1F);
        m.Metal(Palette::Brass).Capsule({3, Top - 1.65F, FrontZ - 0.55F}, {4.8F, Top - 1.65F, FrontZ - 0.55F}, 0.2F);
    });
}

void GridWell(MeshBuilder& m) {
    // The extra 0.6 leaves a border of 0.3 around the cells, 14.6 by 12.6 in all.
    const Vec2 size = Vec2(GridSize) * Cell + 0.6F;
    // The middle is between cells where a count is even: (3, 2.5) gives x 0 and z -12.4. What
    // follows is relative to it.
    m.At(CellAt((GridSize.x - 1) / 2.0F, (GridSize.y - 1) / 2.0F), [&] {
        m.Paint(Palette::Ink).Box({}, {size.x, 0.1F, size.y});
        Rim(m, size, 0.45F, 0.4F, Palette::Brass);
        m.MirrorX([&] {
            for (const float z : {-size.y / 2, size.y / 2}) {
                m.Metal(Palette::Bronze).Disc({size.x / 2, 0.28F, z}, Axis::Y, 0.52F, 0.56F, 0.1F);
                Rivet(m, {size.x / 2, 0.56F, z}, 0.26F);
            }
            m.Metal(Palette::Copper).Pipe({{size.x / 2 + 0.2F, 0.3F, -3}, {8, 0.3F, -2.4F}, {8, 0.3F, 7.2F}}, 0.2F);
            m.Row(3, {0, 0, 3}, [&] { m.Metal(Palette::Brass).Disc({8, 0.3F, -1}, Axis::Z, 0.3F, 0.35F); });
        });
    });
}

/// The belt, between the two housings that carry the counters.
void Conveyor(MeshBuilder& m) {
    // The belt runs from z -5.7 to -1.2, so bullets appear 0.7 in from its near end.
    constexpr float Start = BeltStartZ - 0.7F;
    constexpr float End = BackZ + 0.6F;
    m.Paint(Palette::Charcoal).Box({0, Top - 0.1F, (Start + End) / 2}, {BeltWidth, 0.6F, End - Start}, 0.1F);
    m.Row(8, {0, 0, (End - Start) / 8}, [&] {
        m.Paint(Palette::Gunmetal).Box({0, Floor, Start + 0.3F}, {BeltWidth - 0.3F, 0.04F, 0.12F});
    });
    m.Metal(Palette::Steel).Tube({-BeltWidth / 2, Top - 0.2F, End}, {BeltWidth / 2, Top - 0.2F, End}, 0.42F);
    m.MirrorX([&] {
        m.Metal(Palette::Brass)
            .Box({BeltWidth / 2 + 0.2F, Top + 0.1F, (Start + End) / 2 + 0.2F}, {0.55F, 1.1F, End - Start + 0.4F},
                 0.14F);
        m.Row(4, {0, 0, 1.2F}, [&] { Rivet(m, {BeltWidth / 2 + 0.2F, Top + 0.65F, Start + 0.6F}); });
        m.Paint(Palette::Walnut).Box({5.9F, Top + 0.3F, -3.95F}, {4.9F, 0.8F, 3.5F}, 0.2F);
        m.At({5.9F, Top + 0.7F, -3.95F}, [&] {
            m.Paint(Palette::Ink).Box({}, {4.4F, 0.1F, 3});
            Rim(m, {4.4F, 3}, 0.26F, 0.2F, Palette::Brass);
        });
    });
}

} // namespace

// The extent counts cells, and one less spans their middles: 3 by 2 cells give (2, 0, 1), a single
// cell the origin.
Vec3 ShapeCenter(const BlockShapeData& shape) {
    return CellOffset(shape.Extent() - 1) / 2.0F;
}

// Picks the cell nearest to the average, so the number sits on a real cell even if the average
// falls in a gap. Cells (0, 0), (1, 0) and (0, 1) average (0.33, 0.33), which picks (0, 0). On a
// tie the cell listed first wins.
Vec3 BlockLabelCell(const BlockShapeData& shape) {
    Vec2Int sum{0, 0};
    const Footprint& cells = shape.BlockDimension();
    for (const Vec2Int& cell : cells) {
        sum += cell;
    }
    const Vec2 middle = Vec2(sum) / static_cast<float>(cells.size());
    return CellOffset(std::ranges::min(cells, {}, [&](Vec2Int cell) { return glm::distance(Vec2(cell), middle); }));
}

MeshPtr BlockMesh(int level) {
    // Levels start at 1 and the list at 0; at() throws on a level without a block.
    return CachedMesh(fmt::format("block/{}", level),
                      [level](MeshBuilder& m) { Block(m, Use<MergeTableData>().blocks.at(level - 1), level); });
}

SpritePtr BlockPicture(int level) {
    const auto mesh = [level] { return BlockMesh(level); };
    return MeshPicture(fmt::format("block/{}", level), mesh, BlockFraming);
}

void AddMergeModels(ModelCatalog& catalog) {
    for (int level = 1; level <= std::ssize(Use<MergeTableData>().blocks); ++level) {
        // Copies the level, so the recipe stays valid after the loop has moved on.
        const auto mesh = [level] { return BlockMesh(level); };
        catalog.AddMesh(fmt::format("block/{}", level), mesh, BlockFraming);
    }
}

namespace TableModels {

void Workbench(MeshBuilder& m) {
    BenchTop(m);
    GridWell(m);
    Conveyor(m);
}

// The top is at 0.2, so a tile placed at Top ends at Floor. Tiles leave a gap of 0.14 between
// them.
void Tile(MeshBuilder& m) {
    m.Paint(Palette::Gunmetal).Box({0, 0.08F, 0}, {Cell - 0.14F, 0.24F, Cell - 0.14F}, 0.1F);
}

void Slot(MeshBuilder& m, Color rim) {
    constexpr float Side = SlotSize - 0.5F;
    m.Paint(Palette::Darker(Palette::Walnut, 0.35F)).Box({0, 0.05F, 0}, {Side, 0.2F, Side});
    m.Paint(Palette::Darker(Palette::Walnut, 0.15F)).Sides(20).Disc({0, 0.15F, 0}, Axis::Y, 1.15F, 0.04F);
    Rim(m, Vec2(Side), 0.26F, 0.32F, rim);
    m.Around(4, Axis::Y, [&] { Rivet(m, {Side / 2 - 0.04F, 0.3F, Side / 2 - 0.04F}, 0.22F); });
}

void Cog(MeshBuilder& m) {
    m.Metal(Palette::Brass).Disc({}, Axis::Y, 0.72F, 0.3F, 0.05F);
    // Teeth reach from 0.6 to 1 and the disc to 0.72, so their roots are sunk in it.
    m.Around(8, Axis::Y, [&] { m.Box({0, 0, 0.8F}, {0.34F, 0.26F, 0.4F}); });
    m.Metal(Palette::Copper).Disc({0, 0.1F, 0}, Axis::Y, 0.3F, 0.3F, 0.06F);
}

// From -0.6 to 0.55 it is 1.15 long, which just fits the belt's arrow spacing of 1.2.
void BeltArrow(MeshBuilder& m) {
    m.Glow(Palette::Yellow)
        .Extrude({}, Axis::Y, {{0, 0.55F}, {1.6F, -0.15F}, {1.6F, -0.6F}, {0, 0.05F}, {-1.6F, -0.6F}, {-1.6F, -0.15F}},
                 0.03F);
}

// Sets no colour of its own and uses what the builder holds.
void Ghost(MeshBuilder& m, const BlockShapeData& shape) {
    m.Extrude({}, Axis::Y, ShapeOutline(shape.BlockDimension(), 0.02F, 0.3F), 0.02F);
}

// Covers the box around the shape, not its outline, with two boards per column. Two columns give
// 3.8 / 4 = 0.95 per board.
void Lid(MeshBuilder& m, const BlockShapeData& shape) {
    const Vec2 size = Vec2(shape.Extent()) * Cell - 0.2F;
    const int boards = shape.Extent().x * 2;
    const float width = size.x / static_cast<float>(boards);
    m.At(ShapeCenter(shape), [&] {
        for (int i = 0; i < boards; ++i) {
            m.Paint(Lerp(Palette::Wood, Palette::Walnut, i % 2 == 0 ? 0.1F : 0.3F));
            m.Box({(static_cast<float>(i) + 0.5F) * width - size.x / 2, 0.12F, 0}, {width, 0.4F, size.y}, 0.06F);
        }
        for (const float z : {0.6F - size.y / 2, size.y / 2 - 0.6F}) {
            m.Metal(Palette::Iron, 0.4F).Box({0, 0.2F, z}, {size.x + 0.06F, 0.42F, 0.5F}, 0.05F);
            // Starts at the middle of the first board and steps by one board, so each board gets a
            // rivet.
            m.Row(boards, {width, 0, 0}, [&] { Rivet(m, {(width - size.x) / 2, 0.41F, z}, 0.12F); });
        }
    });
}

void Padlock(MeshBuilder& m) {
    m.Metal(Palette::Silver).Sides(12).Torus({0, 0.2F, 0.55F}, Axis::Y, 0.46F, 0.14F);
    m.Metal(Palette::Brass).RoundBox({0, 0.22F, 0}, {1.45F, 0.5F, 1.2F}, 0.2F);
    m.Paint(Palette::Ink).Disc({0, 0.47F, 0.12F}, Axis::Y, 0.19F, 0.03F).Box({0, 0.47F, -0.14F}, {0.15F, 0.03F, 0.42F});
}

// Boards end at y 0 and the beams begin right below them, at -0.24.
void Pallet(MeshBuilder& m) {
    m.Row(5, {1.1F, 0, 0}, [&] { m.Paint(Palette::Plank).Box({-2.2F, -0.12F, 0}, {1, 0.24F, 5.4F}, 0.05F); });
    m.Row(3, {0, 0, 2.3F}, [&] { m.Paint(Palette::Wood).Box({0, -0.42F, -2.3F}, {5.4F, 0.36F, 0.7F}); });
}

// Two lines rise from each pallet corner to the canopy's rim: 0.92 and 0.38 of the radius lie
// almost on its circle. The canopy's own rim is at y 0, so it has to stand CanopyHeight higher to
// meet them.
void Lines(MeshBuilder& m) {
    m.Sides(4).Paint(Palette::Cream).Around(4, Axis::Y, [&] {
        m.Tube({2.5F, 0, 2.5F}, {CanopyRadius * 0.92F, CanopyHeight, CanopyRadius * 0.38F}, 0.05F);
        m.Tube({2.5F, 0, 2.5F}, {CanopyRadius * 0.38F, CanopyHeight, CanopyRadius * 0.92F}, 0.05F);
    });
}

void Canopy(MeshBuilder& m) {
    constexpr int Gores = 12;
    constexpr int Bands = 4;
    const auto point = [](int gore, int band) {
        // Stops just short of a quarter turn, so the last band keeps a small opening, about 0.24
        // in radius, instead of shrinking to a point. The brass cap covers it.
        const float rise = static_cast<float>(band) / Bands * Pi / 2.1F;
        const Vec3 out = Euler(0, 360.0F * static_cast<float>(gore) / Gores, 0) * Axis::Forward;
        return (out * std::cos(rise) + Axis::Up * std::sin(rise) * 0.7F) * CanopyRadius;
    };
    for (int gore = 0; gore < Gores; ++gore) {
        m.Paint(gore % 2 == 0 ? Palette::Blue : Palette::White);
        for (int band = 0; band < Bands; ++band) {
            // Gore 12 falls on gore 0 again after 360 degrees, which closes the ring; an even
            // number of gores keeps the stripes alternating there.
            m.Face({point(gore, band), point(gore + 1, band), point(gore + 1, band + 1), point(gore, band + 1)});
        }
    }
    m.Metal(Palette::Brass).Dome({0, CanopyRadius * 0.68F, 0}, {0.5F, 0.25F, 0.5F});
}

} // namespace TableModels

} // namespace bw
