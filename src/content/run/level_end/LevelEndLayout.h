#pragma once

#include "engine/math/Math.h"
#include "run/level_end/LevelEndGateType.h"

#include <optional>
#include <vector>

namespace bw {

class DataNode;

/// What stands between the finish line and the platforms, as a file under assets/data/level_end lays it out. Reading
/// a broken one throws DataError. Every z counts from the finish line, and x runs from -8 to 8.
///
///     [[gates]]   # a pair, of which the gun takes one; either side may be left out
///     z = 60
///     left = { type = "FireRate", start = 20, per_hit = 5 }   # also Range, Day, Month and Year
///     right = { type = "DoubleGun", hits = 8 }                # also BurningBullets, SplitGate, Cannon and MergeBlock
///
///     targets = [{ z = 80, x = 4, health = 10, years = -5 }]
///     mini_chests = [{ z = 120, x = -5, health = 8 }]
///     gifts = [{ row = 2, lane = -1 }]                        # platforms with a gift in place of money
struct LevelEndLayout {
    struct Gate {
        /// Empty for the gate of a merge block.
        std::optional<LevelEndGateType> type;
        int start = 0;
        int perHit = 0;
        int hits = 0;

        bool HasValue() const { return type && *type <= LevelEndGateType::Year; }
    };
    struct GatePair {
        float z = 0;
        std::optional<Gate> left;
        std::optional<Gate> right;
    };
    struct Obstacle {
        Vec3 at;
        int health = 0;
        int years = 0;
    };

    explicit LevelEndLayout(const DataNode& file);

    std::vector<GatePair> gates;
    std::vector<Obstacle> targets;
    std::vector<Obstacle> miniChests;
    /// Row and lane.
    std::vector<Vec2Int> gifts;
};

/// All layouts in the order of their file names, read once per world.
const std::vector<LevelEndLayout>& LevelEndLayouts();

} // namespace bw
