/*
 * Builds plants, rocks, clouds, water and land. Plants and rocks are made of a few solids at fixed
 * coordinates, varied by the piece's random source. Islands, hills, mountains, cliffs and soil
 * patches all pass a list of contours to `Landform`, which joins rings of points into slopes.
 * Terrain makes its own grid of points and hands it to `AddCoast` for the edge. Land shapes scale
 * with `p.size`, and the table at the end lists each kind.
 */
#include "content/art/scenery/SceneryKind.h"

namespace bw {

namespace {

using namespace Palette;

/// A level of a landform: how far out it reaches and how high it lies, as shares of the size, and the colour of the
/// slope that leads up from it.
struct Contour {
    // A reach of 1 is the full half-width; larger values go beyond the piece's size.
    float reach;
    float height;
    Color color;
};

/// Stacks wobbly rings, from the foot to the flat top.
void Landform(MeshBuilder& m, SceneryPiece& p, int sides, float wobble, float jitter,
              const std::vector<Contour>& contours) {
    std::vector<Vec3> plan;
    for (int i = 0; i < sides; ++i) {
        // One random length per spoke, used again at each level, so that the rings line up. The
        // wobble only cuts inwards: 0.12 gives lengths from 0.38 to 0.5, so a reach of 1 stays
        // within the size before jitter.
        plan.push_back(Euler(0, 360.0f * static_cast<float>(i) / static_cast<float>(sides), 0) * Axis::Z *
                       p.rng.Range(0.5f - wobble, 0.5f));
    }
    std::vector<Vec3> lower;
    for (std::size_t level = 0; level < contours.size(); ++level) {
        const Contour& contour = contours[level];
        // The foot and the top ring get no jitter, which leaves the edge level with the ground and
        // the top flat.
        const bool isSlope = level > 0 && level + 1 < contours.size();
        std::vector<Vec3> upper;
        for (const Vec3& spoke : plan) {
            // All of this is in shares until it is multiplied by the size. A spoke of 0.5 at reach
            // 0.76 and height 0.45, on a hill 70 wide and 16 high, gives a point 26.6 out and 7.2
            // up.
            upper.push_back((spoke * contour.reach + Vec3(0, contour.height, 0) +
                             p.rng.InsideUnitSphere() * (isSlope ? jitter : 0)) *
                            p.size);
        }
        // On the first level `lower` is still empty and nothing is drawn, so `level - 1` is never
        // taken from zero.
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const std::size_t j = (i + 1) % lower.size();
            m.Paint(p.Varied(contours[level - 1].color, 0.04f));
            // Unjittered, the band's four corners lie in one plane, and one face shares them between its two triangles.
            if (jitter == 0) {
                m.Face({lower[i], lower[j], upper[j], upper[i]});
            } else {
                m.Face({lower[i], lower[j], upper[j]}).Face({lower[i], upper[j], upper[i]});
            }
        }
        lower = std::move(upper);
    }
    for (std::size_t i = 0; i < lower.size(); ++i) {
        // A fan from the middle closes the flat top in the last contour's colour. The list must
        // not be empty.
        m.Paint(contours.back().color).Face({Vec3(0, lower[i].y, 0), lower[i], lower[(i + 1) % lower.size()]});
    }
}

/// Paved themes still have green hills and islands.
Color Turf(const SceneryPiece& p) {
    return p.Main(p.theme == SceneryTheme::Town || p.theme == SceneryTheme::Harbour ? Grass : p.colors.ground);
}

void ShapeRoundTree(MeshBuilder& m, SceneryPiece& p) {
    // The trunk starts half a unit underground, so no gap shows on uneven land, and ends at 5.5
    // inside the crown, whose underside is near 4.
    m.Sides(5).Paint(Walnut).Cone({0, -0.5f, 0}, 0.8f, 6, 0.55f);
    m.Paint(p.Varied(p.Main(p.IsSnowy() ? Snow : p.colors.leaf), 0.16f))
        .Icosphere({0, 8, 0}, Vec3(4), 1, 0.06f, p.Seed());
}

void ShapePine(MeshBuilder& m, SceneryPiece& p) {
    const Color needles = p.Varied(p.Main(Pine));
    // The last call is for the cones below, which are drawn with seven sides.
    m.Sides(5).Paint(Walnut).Cylinder({0, -0.5f, 0}, 0.7f, 3.5f).Sides(7);
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        const Vec3 base(0, 2.5f + tier * 3.5f, 0);
        m.Paint(Lighter(needles, tier * 0.05f)).Cone(base, 4 - tier * 0.9f, 5.5f);
        if (p.IsSnowy()) {
            // The tier has shrunk to about 0.67 of its radius at 1.8 up, so 0.72 lets the snow lie
            // just outside it. Its tip ends at 5.7, which is 0.2 above the tier's.
            m.Paint(Snow).Cone(base + Vec3(0, 1.8f, 0), (4 - tier * 0.9f) * 0.72f, 3.9f);
        }
    }
}

void ShapePalm(MeshBuilder& m, SceneryPiece& p) {
    const Vec3 crown(1.6f, 12, 0);
    m.Sides(5).Paint(Wood).Pipe({{0, -0.5f, 0}, {0.2f, 4, 0}, {0.7f, 8, 0}, crown}, 0.6f);
    m.At(crown, [&] {
        m.Around(7, Axis::Y, [&] {
            // Drawn anew for each of the seven fronds: they rise to a ridge at 3 out and droop to
            // a tip at 6.2.
            const Vec3 ridge(0, p.rng.Range(1.2f, 2.2f), 3), tip(0, p.rng.Range(-2.2f, -0.6f), 6.2f);
            const Vec3 right = ridge + Vec3(1.4f, -0.8f, 0), left = ridge + Vec3(-1.4f, -0.8f, 0), stem(0);
            m.Paint(p.Varied(p.Main(p.colors.leaf)))
                .Face({stem, ridge, right})
                .Face({stem, left, ridge})
                .Face({tip, right, ridge})
                .Face({tip, ridge, left});
            // The same leaf again, facing down, as the four faces above look upwards and the crown
            // is mostly seen from below.
            m.Face({stem, right, left}).Face({tip, left, right});
        });
        m.Paint(Walnut).Icosphere({0, -0.6f, 0}, {1.2f, 0.8f, 1.2f}, 0);
    });
}

void ShapeCactus(MeshBuilder& m, SceneryPiece& p) {
    m.Sides(6).Paint(p.Varied(p.Main(Green))).Capsule({}, {0, 8, 0}, 1);
    for (const float side : {-1.0f, 1.0f}) {
        // Each arm has its own height. It bends upwards and ends 2.6 higher, at 7.4 at most, so it
        // stays below the top of the trunk. The small cone rounds off its end.
        const float y = p.rng.Range(2.5f, 4.8f);
        m.Pipe({{0, y, 0}, {side * 1.8f, y, 0}, {side * 2.3f, y + 0.6f, 0}, {side * 2.3f, y + 2.6f, 0}}, 0.65f)
            .Cone({side * 2.3f, y + 2.6f, 0}, 0.62f, 0.4f, 0.25f);
    }
    m.Paint(Pink).Cone({0, 8.8f, 0}, 0.15f, 0.6f, 0.5f);
}

void ShapeTree(MeshBuilder& m, SceneryPiece& p) {
    if (p.IsSnowy()) {
        ShapePine(m, p);
    } else if (p.theme == SceneryTheme::Desert || p.theme == SceneryTheme::Harbour) {
        ShapePalm(m, p);
    } else {
        ShapeRoundTree(m, p);
    }
}

void ShapeBush(MeshBuilder& m, SceneryPiece& p) {
    for (const Vec3& lobe : {Vec3(0, 1.9f, 0.2f), Vec3(-1.6f, 1.2f, -0.4f), Vec3(1.5f, 1.35f, -0.5f)}) {
        // A lobe's height is also its radius, and its centre is lowered to 0.55 of that. The first
        // has radius 1.9 and centre 1.05, so it reaches up to about 2.9 and its lower part is
        // buried.
        m.Paint(p.Varied(p.Main(p.IsSnowy() ? Snow : p.colors.leaf), 0.15f))
            .Icosphere(lobe * Vec3(1, 0.55f, 1), Vec3(lobe.y), 0, 0.1f, p.Seed());
    }
}

void ShapeGrass(MeshBuilder& m, SceneryPiece& p) {
    m.Sides(3).Paint(p.Varied(p.Main(p.theme == SceneryTheme::Desert ? Khaki : p.colors.leaf)));
    m.Around(4, Axis::Y, [&] { m.Tube({0, -0.1f, 0.2f}, {0, p.rng.Range(1.0f, 1.7f), 0.9f}, 0.3f, 0); });
}

void ShapeFlowers(MeshBuilder& m, SceneryPiece& p) {
    m.Around(3, Axis::Y, [&] {
        const Vec3 head(0, p.rng.Range(0.8f, 1.3f), 1.1f);
        m.Sides(3).Paint(Leaf).Tube({0, 0, 0.9f}, head, 0.15f, 0);
        m.Sides(5).Paint(p.Main(p.rng.Value() < 0.5f ? Pink : White)).Cone(head, 0.5f, 0.15f);
        // Starts at the same point as the petals but is narrower and twice as high, so it sticks
        // out of their middle.
        m.Sides(3).Paint(Amber).Cone(head, 0.24f, 0.3f);
    });
}

void ShapeRock(MeshBuilder& m, SceneryPiece& p) {
    const Color stone = p.Varied(p.Main(p.colors.rock));
    // With a centre at 1.4 and a half-height of 2.9, roughly the lowest third lies underground.
    m.Paint(stone).Icosphere({0, 1.4f, 0}, {3, 2.9f, 2.6f}, 0, 0.22f, p.Seed());
    m.Paint(Lighter(stone, 0.12f)).Icosphere({2.4f, 0.4f, -1.2f}, Vec3(1.4f), 0, 0.25f, p.Seed());
}

void ShapeCloud(MeshBuilder& m, SceneryPiece& p) {
    m.Glow(p.Main(Snow), 0.8f).Smooth().Sides(14);
    // Each pair is an x position and a radius. All the domes start at y = 0, which gives the cloud
    // its flat underside.
    for (const Vec2& puff : {Vec2(0, 11), Vec2(-11, 7.5f), Vec2(11, 8.5f), Vec2(-18, 4.5f), Vec2(18, 4.5f)}) {
        m.Dome({puff.x, 0, p.rng.Range(-2.0f, 2.0f)}, Vec3(0.85f, p.rng.Range(0.85f, 1.1f), 0.8f) * puff.y);
    }
}

void ShapeWater(MeshBuilder& m, SceneryPiece& p) {
    const Vec3 half = p.size / 2.0f;
    m.Paint(p.Main(p.colors.water))
        .Face({{half.x, 0, half.z}, {half.x, 0, -half.z}, {-half.x, 0, -half.z}, {-half.x, 0, half.z}});
}

void ShapeGround(MeshBuilder& m, SceneryPiece& p) {
    // The turf layer takes at most half the thickness, so a thin slab still has rock beneath: 4
    // thick gives 0.8 of turf, 1 thick gives 0.5.
    const float turf = std::min(0.8f, p.size.y / 2);
    constexpr float TileSize = 9;
    constexpr int MostTiles = 18;
    // The cap keeps large grounds to 18 by 18 tiles. They then grow instead of multiplying: 200 /
    // 18 is about 11.1 a side.
    const Vec2Int tiles = glm::min(Vec2Int(CountAlong(p.size.x, TileSize), CountAlong(p.size.z, TileSize)), MostTiles);
    const Vec3 tile = p.size / Vec3(tiles.x, 1, tiles.y);
    m.At(p.size * Vec3(-0.5f, 0, -0.5f), [&] {
        m.Row(tiles.x, {tile.x, 0, 0}, [&] {
            m.Row(tiles.y, {0, 0, tile.z}, [&] {
                m.Paint(p.Varied(p.Main(p.colors.ground), 0.06f))
                    .Face({{}, {0, 0, tile.z}, {tile.x, 0, tile.z}, {tile.x, 0, 0}});
            });
        });
    });
    // The top of this box lies a tenth of the turf below the tiles, so the two surfaces do not
    // flicker. Its bottom meets the rock box at `-turf`.
    m.Paint(p.Main(p.colors.ground)).Box({0, -turf * 0.55f, 0}, {p.size.x, turf * 0.9f, p.size.z});
    m.Paint(p.colors.rock).Box({0, -(p.size.y + turf) / 2, 0}, {p.size.x - 0.6f, p.size.y - turf, p.size.z - 0.6f});
}

/// Slopes the edge of a square grid of land down to a beach well below it, so that it looks whole from outside.
void AddCoast(MeshBuilder& m, SceneryPiece& p, const std::vector<Vec3>& grid, int cells) {
    // Scaling x and z moves a rim point away from the origin, so the grid must be centred there.
    // The rim's own height is dropped, which makes each foot line level.
    const auto foot = [](Vec3 rim, float reach, float depth) { return Vec3(rim.x * reach, -depth, rim.z * reach); };
    const auto addBand = [&](Color color, Vec3 a, Vec3 b, Vec3 lowA, Vec3 lowB) {
        m.Paint(p.Varied(color, 0.05f)).Face({a, b, lowB}).Face({a, lowB, lowA});
    };
    int at = 0;
    // Walks once round the rim: along the first row, down the last column, then back along the
    // other two sides. With 20 cells the corners are 0, 20, 440 and 420, and `at` carries over
    // from side to side. The grid must therefore hold (cells + 1) squared points, row by row.
    for (const int step : {1, cells + 1, -1, -cells - 1}) {
        for (int i = 0; i < cells; ++i, at += step) {
            const Vec3 a = grid[at], b = grid[at + step];
            addBand(p.Main(p.colors.ground), a, b, foot(a, 1.1f, 7), foot(b, 1.1f, 7));
            addBand(p.colors.beach, foot(a, 1.1f, 7), foot(b, 1.1f, 7), foot(a, 1.2f, 16), foot(b, 1.2f, 16));
        }
    }
}

void ShapeTerrain(MeshBuilder& m, SceneryPiece& p) {
    constexpr int Cells = 20;
    constexpr float FlatShare = 0.5f;
    std::vector<Vec3> grid;
    for (int row = 0; row <= Cells; ++row) {
        for (int column = 0; column <= Cells; ++column) {
            const Vec2 plan = Vec2(column, row) / static_cast<float>(Cells) - 0.5f;
            // The larger of the two distances counts, so the land rises in square rings. At 0.7 of
            // the way to the edge, `rise` is 0.2 / 0.4 = 0.5; at a height of 30 the point then
            // lies between 6.75 and 15.
            const float rise = InverseLerp(FlatShare, 0.9f, 2 * std::max(std::abs(plan.x), std::abs(plan.y)));
            // At most 0.3 of a cell, so neighbouring points cannot change places and fold the
            // surface.
            const Vec2 nudge = p.rng.InsideUnitCircle() * (0.3f / Cells);
            grid.push_back(Vec3(plan.x + nudge.x, rise * p.rng.Range(0.45f, 1.0f), plan.y + nudge.y) * p.size);
        }
    }
    for (std::size_t i = 0; i + Cells + 2 < grid.size(); ++i) {
        // The last point of a row has no neighbour to its right; a cell from here would wrap round
        // to the next row.
        if (i % (Cells + 1) == Cells) {
            continue;
        }
        // Two separately shaded triangles, because the four corners of a cell seldom lie in one
        // plane.
        m.Paint(p.Varied(p.Main(p.colors.ground), 0.05f)).Face({grid[i], grid[i + Cells + 1], grid[i + Cells + 2]});
        m.Paint(p.Varied(p.Main(p.colors.ground), 0.05f)).Face({grid[i], grid[i + Cells + 2], grid[i + 1]});
    }
    AddCoast(m, p, grid, Cells);
}

void ShapePatch(MeshBuilder& m, SceneryPiece& p) {
    const Color soil = p.Main(p.theme == SceneryTheme::Desert ? Lerp(p.colors.ground, Clay, 0.35f) : p.colors.beach);
    // The random top, 0.06 to 0.1 at the table's height of 0.1, makes it unlikely that overlapping
    // patches share a plane and flicker.
    Landform(m, p, 12, 0.12f, 0, {{1, 0, soil}, {0.97f, p.rng.Range(0.6f, 1.0f), soil}});
}

void ShapeIsland(MeshBuilder& m, SceneryPiece& p) {
    const Color shallows = Lighter(p.colors.water, 0.68f), beach = p.colors.beach, turf = Turf(p);
    // The first ring reaches past the piece's size to draw pale shallows, almost flat, round the
    // beach.
    Landform(m, p, 15, 0.09f, 0,
             {{1.12f, 0.04f, shallows},
              {1, 0.05f, beach},
              {0.93f, 0.42f, beach},
              {0.82f, 0.5f, Darker(turf, 0.06f)},
              {0.7f, 0.92f, turf},
              {0.55f, 1, turf}});
}

void ShapeIsle(MeshBuilder& m, SceneryPiece& p) {
    ShapeIsland(m, p);
    // Cleared after the island is built and before the trees, which are thus shaped without the
    // piece's own colour.
    p.color.reset();
    m.Around(std::min(CountAlong(p.size.x, 11), 5), Axis::Y, [&] {
        // On an isle 30 by 24 the trees stand about 3.1 to 5.8 from the middle, at the height of
        // the flat top.
        const float reach = std::min(p.size.x, p.size.z) * p.rng.Range(0.13f, 0.24f);
        m.At({reach, p.size.y, 0}, {}, Vec3(p.rng.Range(0.6f, 0.95f)), [&] { ShapeTree(m, p); });
    });
}

void ShapeHill(MeshBuilder& m, SceneryPiece& p) {
    const Color turf = Turf(p);
    // The foot lies slightly below zero, so the edge sinks into the ground instead of hovering
    // over it.
    Landform(m, p, 11, 0.06f, 0.03f,
             {{1, -0.02f, turf},
              {0.76f, 0.45f, turf},
              {0.5f, 0.82f, Lighter(turf, 0.05f)},
              {0.2f, 1, Lighter(turf, 0.08f)}});
}

void ShapeMountain(MeshBuilder& m, SceneryPiece& p) {
    const Color stone = p.Main(p.colors.rock);
    const Color peak = p.theme == SceneryTheme::Desert ? Lighter(stone) : Snow;
    // A contour colours the slope above it, so the peak colour starts at 0.7 of the height, or 56
    // on a mountain of 80. The last ring is almost a point.
    Landform(m, p, 9, 0.12f, 0.06f,
             {{1, -0.02f, Lerp(stone, Turf(p), 0.6f)},
              {0.74f, 0.2f, stone},
              {0.5f, 0.46f, stone},
              {0.28f, 0.7f, peak},
              {0.02f, 1, peak}});
}

void ShapeCliff(MeshBuilder& m, SceneryPiece& p) {
    const Color stone = p.Main(p.colors.rock), top = p.colors.ground;
    // The reach hardly changes between 0.3 and 0.55, which makes a nearly sheer face. It grows
    // again from 0.87 to 0.9 near the top, so the upper edge overhangs.
    Landform(m, p, 10, 0.07f, 0.015f,
             {{1.06f, -0.02f, Darker(stone, 0.12f)},
              {0.96f, 0.3f, stone},
              {0.95f, 0.55f, Lighter(stone, 0.15f)},
              {0.88f, 0.7f, stone},
              {0.87f, 0.92f, top},
              {0.9f, 0.94f, top},
              {0.86f, 1, top}});
}

} // namespace

std::span<const SceneryKind> NatureKinds() {
    using enum SceneryKind::Sizing;
    static constexpr SceneryKind Kinds[] = {
        {"round_tree", ShapeRoundTree, {8, 12, 8}, Stretched, SceneryGroup::Prop, 0.2f},
        {"pine", ShapePine, {8, 15, 8}, Stretched, SceneryGroup::Prop, 0.2f},
        {"palm", ShapePalm, {12, 14, 12}, Stretched, SceneryGroup::Prop, 0.15f},
        {"cactus", ShapeCactus, {6, 9, 2}, Stretched, SceneryGroup::Prop, 0.5f},
        {"tree", ShapeTree, {8, 12, 8}, Stretched, SceneryGroup::Prop, 0.2f},
        {"bush", ShapeBush, {5, 3, 4}},
        {"grass", ShapeGrass, {2, 1.5f, 2}},
        {"flowers", ShapeFlowers, {3, 1.4f, 3}},
        {"rock", ShapeRock, {6, 4, 5}, Stretched, SceneryGroup::Prop, 0.8f},
        {"cloud", ShapeCloud, {40, 12, 18}, Stretched, SceneryGroup::Sky},
        {"water", ShapeWater, {3000, 1, 3000}, Floor, SceneryGroup::Water},
        {"ground", ShapeGround, {200, 4, 200}, Floor, SceneryGroup::Land},
        {"terrain", ShapeTerrain, {500, 30, 500}, Floor, SceneryGroup::Land},
        {"patch", ShapePatch, {24, 0.1f, 18}, Fitted, SceneryGroup::Land},
        {"island", ShapeIsland, {30, 3, 24}, Fitted, SceneryGroup::Land, 0.6f},
        {"isle", ShapeIsle, {30, 3, 24}, Fitted, SceneryGroup::Land, 0.6f},
        {"hill", ShapeHill, {70, 16, 60}, Fitted, SceneryGroup::Land, 0.5f},
        {"mountain", ShapeMountain, {140, 80, 120}, Fitted, SceneryGroup::Backdrop, 0.5f},
        {"cliff", ShapeCliff, {40, 20, 30}, Fitted, SceneryGroup::Land, 0.7f},
    };
    return Kinds;
}

} // namespace bw
