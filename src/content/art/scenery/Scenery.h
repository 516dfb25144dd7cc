#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <optional>
#include <string>
#include <vector>

/// Dresses a place from its data file: `AddScenery(root, LoadData("maps/sniper_1"))`. All pieces are merged into a few
/// meshes, so they cannot move or break; keep a place under some 50,000 triangles. Bad entries throw DataError.
///
///     theme = "desert"        # meadow (default), desert, snow, town, harbour: the colours, and what "tree" is
///
///     [[scenery]]
///     kind = "house"          # all other keys are optional
///     at = [20, 0, 60]        # the middle of its base
///     yaw = 30                # at 0 its front faces -z, towards a camera that looks along +z
///     size = [20, 12, 14]     # width, height, depth; or `scale = 1.5`, which enlarges the details too
///     color = "teal"          # its main colour: a palette name or RRGGBB
///     solid = true            # gets a box collider on the parent's layer, to stop shots and bodies
///     row = { count = 4, step = [0, 0, 30] }
///     scatter = { count = 12, area = [80, 60], clear = [30, 60] }   # (x, z) around `at`; the middle stays clear
///     vary = 0.25             # turns each copy at random and scales it by up to this; 0.25 when scattered
///     mirror = true           # also on the other side of x = 0
///     drop = true             # stands on the land entered before it; left out where there is none
///     seed = 3                # another variation
///
/// The kinds, with their usual size (a soldier is 5 tall) and about how many triangles they take:
///
/// KINDS
namespace bw {

class DataNode;
class MeshBuilder;
class SceneObject;

enum class SceneryTheme { Meadow, Desert, Snow, Town, Harbour };

/// One [[scenery]] entry, for places that are laid out by code.
struct SceneryEntry {
    std::string kind;
    Vec3 at{};
    float yaw = 0;
    float scale = 1;
    std::optional<Vec3> size{};
    std::optional<Color> color{};
    bool solid = false;
    int rowCount = 1;
    Vec3 rowStep{};
    int scatterCount = 0;
    Vec2 scatterArea{};
    Vec2 scatterClear{};
    float vary = 0;
    bool mirror = false;
    bool drop = false;
    int seed = 0;
};

/// Adds a child "Scenery" made from the `theme` and the [[scenery]] entries of `place`.
SceneObject& AddScenery(SceneObject& parent, const DataNode& place);
/// An unknown kind throws GameError.
SceneObject& AddScenery(SceneObject& parent, SceneryTheme theme, const std::vector<SceneryEntry>& entries);

SceneryTheme ReadSceneryTheme(const DataNode& place);
std::vector<SceneryEntry> ReadScenery(const DataNode& place);

/// One piece as part of a model of your own, which may move or break. Row, scatter, mirror and drop do not apply.
void AddSceneryShapes(MeshBuilder& m, const SceneryEntry& piece, SceneryTheme theme = SceneryTheme::Meadow);
std::vector<std::string> SceneryKindNames();

} // namespace bw
