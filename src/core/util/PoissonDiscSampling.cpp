/*
 * Fills a rectangle with points that spread out from its centre. GeneratePoints picks a random
 * spawn and has FindRoomNear try spots around it; a point found joins the result, the grid and the
 * spawns, while a spawn without room is dropped, which ends the loop once none is left. PointGrid
 * limits the distance test to nearby cells.
 */
#include "core/util/PoissonDiscSampling.h"

#include "engine/scene/Random.h"

#include <numbers>
#include <optional>

namespace bw::PoissonDiscSampling {
namespace {

/// The points so far, in cells small enough to hold one each.
class PointGrid {
public:
    // A cell's diagonal equals the radius, so two points in one cell would be too close. A radius
    // of 10 gives cells 7.07 wide, and 15 columns for a width of 100.
    PointGrid(float radius, Vec2 region)
        : _radius(radius), _cellSize(radius / std::numbers::sqrt2_v<float>), _region(region),
          _size(glm::ceil(region / _cellSize)), _cells(static_cast<std::size_t>(_size.x) * _size.y) {}

    bool HasRoomFor(Vec2 point) const {
        if (point.x < 0 || point.y < 0 || point.x >= _region.x || point.y >= _region.y) {
            return false;
        }
        // Two cells each way are enough: a point three cells off has two whole cells between, 1.41
        // times the radius.
        const Vec2Int first = glm::max(CellOf(point) - 2, 0);
        const Vec2Int last = glm::min(CellOf(point) + 2, _size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const std::optional<Vec2>& other = _cells[IndexOf({x, y})];
                if (other && glm::distance(*other, point) < _radius) {
                    return false;
                }
            }
        }
        return true;
    }

    void Add(Vec2 point) { _cells[IndexOf(CellOf(point))] = point; }

private:
    Vec2Int CellOf(Vec2 point) const { return glm::min(Vec2Int(point / _cellSize), _size - 1); }
    std::size_t IndexOf(Vec2Int cell) const { return static_cast<std::size_t>(cell.y) * _size.x + cell.x; }

    // `_size` is computed from `_cellSize`, and `_cells` from `_size`, so this order of
    // declaration must stay.
    float _radius;
    float _cellSize;
    Vec2 _region;
    Vec2Int _size;
    std::vector<std::optional<Vec2>> _cells;
};

std::optional<Vec2> FindRoomNear(Vec2 spawn, const PointGrid& grid, float radius, int attempts) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const float angle = Random::Value() * 2 * Pi;
        const Vec2 candidate = spawn + Random::Range(radius, 2 * radius) * Vec2(std::sin(angle), std::cos(angle));
        if (grid.HasRoomFor(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<Vec2> GeneratePoints(float radius, Vec2 sampleRegionSize, int numSamplesBeforeRejection) {
    if (radius <= 0 || sampleRegionSize.x <= 0 || sampleRegionSize.y <= 0) {
        return {};
    }
    PointGrid grid(radius, sampleRegionSize);
    std::vector<Vec2> points;
    // The centre is only a seed and is not added itself, so a region with no room one radius away
    // from it yields no points.
    std::vector<Vec2> spawns{sampleRegionSize * 0.5F};
    while (!spawns.empty()) {
        const auto spawn = spawns.begin() + Random::Range(0, static_cast<int>(spawns.size()));
        if (const std::optional<Vec2> point = FindRoomNear(*spawn, grid, radius, numSamplesBeforeRejection)) {
            grid.Add(*point);
            points.push_back(*point);
            spawns.push_back(*point);
        } else {
            spawns.erase(spawn);
        }
    }
    return points;
}

} // namespace bw::PoissonDiscSampling
