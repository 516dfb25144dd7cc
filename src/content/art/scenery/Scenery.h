#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

/// Dresses a place from its data file: `AddScenery(root, LoadData("maps/sniper_1"))`. All pieces are merged into a few
/// meshes, so they cannot move or break; keep a place under some 50,000 triangles. Bad entries throw DataError.
///
///     theme = "desert"        # meadow (default), desert, snow, town, harbour: the colours, and what "tree" is
///     sky = { fog = [170, 560], horizon = "FFEBCB", zenith = "sky" }   # optional: the place's own Atmosphere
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
///     by_post = true          # a thing beside a mission's post, built apart as a child named `ByPostName` so that it
///                             # can keep its place beside the soldier on a tall screen
///     tall_only = true        # shown only on a screen narrower than 9:16: for what such a screen adds above and
///                             # below a shot, such as clouds in the sky over it, which a 9:16 one never sees
///
/// The kinds, with their usual size (a soldier is 5 tall). A piece takes 20 to 250 triangles, or 300 to 800 if starred.
/// Those in brackets are stretched to a `size`; the others lay themselves out for it, with more windows or posts.
///
///   Floors, whose surface is at `at`: water 3000x1x3000, ground* 200x4x200 (tiled), road 14x0.2x100, pier* 10x4x36,
///     terrain 500x30x500 (level in its middle half, with hills of that height and a coast at the rim; 1,120).
///   Land: island 30x3x24 (`at` on the water), isle* (an island with trees), hill 70x16x60, cliff 40x20x30 (flat on
///     top), patch 24x0.1x18 (bare soil), platform 12x4x12. `drop` finds these and all floors but water.
///   Far away: mountain 140x80x120, (cloud* 40x12x18, balloon 14x21x14, ship 71x24x14).
///   Nature: (tree 8x12x8: the theme's own, round_tree 8x12x8, pine 8x15x8, palm 12x14x12, cactus 6x9x2, bush 5x3x4,
///     rock 6x4x5, grass 2x1.5x2, flowers 3x1.4x3).
///   Buildings: house 15x14x14, town_block* 22x28x20 (flat roof, storeys of 7), warehouse 28x16x34, watchtower 9x14x9
///     (the height is its deck's), (tent 11x7x13, bunker 14x7x12, lighthouse* 11x36x11, windmill 12x24x12,
///     silo 14x16x14, crane* 12x40x12, ruin 14x9x10).
///   Cover, running along x: wall 20x6x1.6, fence 16x3.2x0.5, sandbags* 9x2.7x2, container 16x7x7, rampart 20x6x2,
///     (barrier 7x3x2).
///   Things: (crate 3.5x3.5x3.5, barrel 2.6x3.6x2.6, tank_trap 4x3.4x4, lamp 1.6x11x1.6, flag 1x14x1, car* 6x5x11,
///     boat 7x7x17, buoy 3x5x3, hay 4x3.9x3.4, stall 9x8.8x6, vent 3x2.2x2.5, ammo_box 2.6x2.1x1.7,
///     snowman* 5.8x6x3.8).
///
/// assets/data/scenery holds ready-made surroundings in each theme, to use as they are or to start from.
namespace bw {

class DataNode;
class MeshBuilder;
class SceneObject;
struct Sky;

enum class SceneryTheme { Meadow, Desert, Snow, Town, Harbour };

inline constexpr const char* ByPostName = "ByPost";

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
    bool byPost = false;
    bool tallOnly = false;
};

/// Adds a child "Scenery" made from the `theme`, the `sky` and the [[scenery]] entries of `place`.
SceneObject& AddScenery(SceneObject& parent, const DataNode& place);
/// An unknown kind throws GameError.
SceneObject& AddScenery(SceneObject& parent, SceneryTheme theme, const std::vector<SceneryEntry>& entries);

/// Where a cloud stands, and how large it is.
struct CloudPlace {
    Vec3 at;
    float scale = 1;
};
/// Adds a child "TallScreenSky" of clouds at `places` that only a tall screen shows, for the sky it adds over a shot
/// that a fixed camera frames.
void AddTallScreenClouds(SceneObject& parent, SceneryTheme theme, std::span<const CloudPlace> places);

SceneryTheme ReadSceneryTheme(const DataNode& place);
std::vector<SceneryEntry> ReadScenery(const DataNode& place);
/// Changes what the `sky` table names, and leaves the rest.
void ReadSky(const DataNode& node, Sky& sky);

/// One piece as part of a model of your own, which may move or break. Row, scatter, mirror and drop do not apply.
void AddSceneryShapes(MeshBuilder& m, const SceneryEntry& piece, SceneryTheme theme = SceneryTheme::Meadow);
std::vector<std::string> SceneryKindNames();

} // namespace bw
