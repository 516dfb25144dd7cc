#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace bw {

class DataNode;
class ModMap;
class SceneObject;

/// An anti-air map's own part of its file; MapPlace.h has the rest. Its scenery should not be solid, or the sight
/// shows a health bar for it.
///
///     [fleet]
///     count = [7, 8]              # the fewest and the most
///     at_once = 3
///     damage = 4                  # of each shot that hits
///     pause = 1.5                 # the shortest time between one enemy's bursts
///     speed = 14                  # of a gunship; a boat is slower
///     air = [[-30, 28, 90], ...]  # each enemy loops through three of these
///     sea = [[-30, -10, 90], ...]
struct AntiAirLayout {
    int fewest = 0;
    int most = 0;
    int atOnce = 0;
    float damage = 0;
    float pause = 0;
    float speed = 0;
    std::vector<Vec3> air;
    std::vector<Vec3> sea;

    int EnemyCount() const { return fewest; }
};

/// Throws DataError.
AntiAirLayout ReadAntiAirMap(const DataNode& file);
ModMap& BuildAntiAirMap(SceneObject& root, const AntiAirLayout& layout);

} // namespace bw
