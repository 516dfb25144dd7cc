#pragma once

#include "content/art/scenery/Scenery.h"
#include "content/soldier_modes/framework/Breakables.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Ref.h"
#include "engine/storage/DataNode.h"
#include "soldier_modes/framework/aiming/ZoomSettings.h"

namespace bw {

/// The part of a map file that is the same for every mission. All keys are optional.
///
///     name = "Dry Gulch"
///     surroundings = "desert"     # a file of assets/data/scenery, with its theme and sky, under the map's own pieces
///     theme, sky, [[scenery]]     # see Scenery.h; only `solid` pieces stop shots and bodies, so make the ground solid
///     sun = [50, -40]             # pitch and yaw
///     aim = { sensitivity = 3000, scoped_sensitivity = 1500, zoom_fov = 22, zoom_offset = 8, smoothness = 18,
///             pitch = [-20, 30], yaw = [-35, 35] }     # replaces the mission's ZoomSettings, with these defaults
///
///     [[barrel]]
///     at = [10, 0, 60]
///     radius = 12                 # of its blast
///
///     [[building]]                # of chunks that blasts throw about
///     at = [-20, 0, 80]           # the middle of its base
///     yaw = 15
///     chunks = [3, 3, 2]          # across, up and deep; each is 5 by 5 by 5, so this roof is at y = 15
///     color = "cream"
class ModMap;
class Transform;

struct MapPlace {
    std::string name;
    SceneryTheme theme = SceneryTheme::Meadow;
    std::vector<SceneryEntry> scenery;
    Sky sky;
    Vec3 sunAngles;
    std::optional<ZoomSettings> aim;
    std::vector<BarrelPlan> barrels;
    std::vector<BuildingPlan> buildings;
};

/// Refuses any key of a map file that is neither one of those above nor one of the mission's own.
void AllowMapKeys(const DataNode& file, const Words& ownKeys);

/// Throws DataError.
MapPlace ReadMapPlace(const DataNode& file);
/// A list of at least that many points.
std::vector<Vec3> ReadPoints(const DataNode& node, std::string_view key, int fewest = 1);
/// The same, but the key may be left out.
std::vector<Vec3> ReadOptionalPoints(const DataNode& node, std::string_view key, int fewest = 1);

/// Empty children of `parent` at those local points.
std::vector<Ref<Transform>> AddMarkers(SceneObject& parent, const std::vector<Vec3>& points);
void BuildMapPlace(SceneObject& root, const MapPlace& place);
/// Hands the map its name, its sun and, if it is an AimingMap, its aim tuning.
void ApplyMapSettings(ModMap& map, const MapPlace& place);

} // namespace bw
