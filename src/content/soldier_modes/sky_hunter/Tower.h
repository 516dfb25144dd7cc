#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <vector>

/// The storeys that the sky hunter's towers are stacked from. Each is square about its origin, which is on its floor.
namespace bw {

class SceneObject;

inline constexpr float StoreyWidth = 26;
inline constexpr float StoreyHeight = 13;

struct TowerColors {
    Color wall;
    Color trim;
    Color glass;
};

/// An inner wall from floor to ceiling, which hides enemies and stops shots.
struct Partition {
    Vec3 at;
    /// Along x and z.
    Vec2 size;
};

struct StoreyPlan {
    /// Open to the sky, inside a low parapet.
    bool isRoof = false;
    Color carpet;
    std::vector<Partition> partitions;
    std::vector<Vec3> desks;
    std::vector<Vec3> plants;
};

/// Builds the storey on `root`: its solid shell, its furniture and its breakable windows.
void BuildStorey(SceneObject& root, const StoreyPlan& plan, const TowerColors& colors);

/// Has the player's bullets stop with an impact on every collider under `root`.
void MarkAsHardSurfaces(SceneObject& root);

} // namespace bw
