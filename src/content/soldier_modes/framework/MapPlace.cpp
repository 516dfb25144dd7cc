/*
 * Reads the part of a map file that all missions share, and builds it. ReadMapPlace gathers
 * landscape, sun, aim, barrels and buildings into a MapPlace; BuildMapPlace turns that into
 * objects, and ApplyMapSettings copies the name, light and zoom onto the map's component. The
 * landscape is read in two layers, first from a shared surroundings file and then from the map's
 * own. The point helpers serve the readers and builders of the missions' own keys.
 */
#include "content/soldier_modes/framework/MapPlace.h"

#include "content/art/Palette.h"
#include "content/soldier_modes/framework/MapSky.h"
#include "content/soldier_modes/framework/MissionKit.h"
#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "soldier_modes/framework/aiming/AimingMap.h"
#include "soldier_modes/framework/aiming/StepsTowardTheAim.h"
#include "soldier_modes/framework/damage/TNT.h"

#include <fmt/core.h>

namespace bw {
namespace {

/// A map's sea ends well short of the track, which it would otherwise flood.
constexpr float SeaBehindPlayer = StageDistance - 150;
constexpr float SeaSide = 1800;
/// What falls off the map comes to rest this far down.
constexpr float SeabedDepth = 16;

Vec2 ReadRange(const DataNode& node, std::string_view key, Vec2 fallback) {
    const Vec2 range = node.Vector2(key, fallback);
    // Equal limits pass, and hold that angle fixed.
    if (range.x > range.y) {
        node.Fail(key, "the lower limit first");
    }
    return range;
}

// Each key falls back on ZoomSettings' own value. The file gives a range per axis while the
// settings want a corner per limit, so `pitch = [-10, 20]` and `yaw = [-30, 30]` become a minimum
// of (-10, -30, 0) and a maximum of (20, 30, 0).
ZoomSettings ReadAim(const DataNode& aim) {
    aim.AllowOnly({"sensitivity", "scoped_sensitivity", "zoom_fov", "zoom_offset", "smoothness", "pitch", "yaw"});
    const ZoomSettings usual;
    const Vec2 pitch = ReadRange(aim, "pitch", {usual.CamRotationClampEulerMin.x, usual.CamRotationClampEulerMax.x});
    const Vec2 yaw = ReadRange(aim, "yaw", {usual.CamRotationClampEulerMin.y, usual.CamRotationClampEulerMax.y});
    return {.RotationSensitivity = aim.Float("sensitivity", usual.RotationSensitivity, AtLeast(1)),
            .AimingSensitivity = aim.Float("scoped_sensitivity", usual.AimingSensitivity, AtLeast(1)),
            .ZoomFov = aim.Float("zoom_fov", usual.ZoomFov, Between(2, 90)),
            .ZoomLocalOffset = aim.Float("zoom_offset", usual.ZoomLocalOffset),
            .CameraSmoothness = aim.Float("smoothness", usual.CameraSmoothness, AtLeast(1)),
            .CamRotationClampEulerMin = {pitch.x, yaw.x, 0},
            .CamRotationClampEulerMax = {pitch.y, yaw.y, 0}};
}

// Can run twice on one place. A theme is replaced only where the file has one, while scenery is
// added to what is there, so a map can extend its surroundings but not remove pieces from them.
void ReadLandscape(const DataNode& file, MapPlace& place) {
    if (file.Has("theme")) {
        place.theme = ReadSceneryTheme(file);
    }
    if (file.Has("sky")) {
        ReadSky(file.Table("sky"), place.sky);
    }
    for (SceneryEntry& entry : ReadScenery(file)) {
        // Water without a size becomes the whole sea: 1800 square, with its near edge at
        // -SeaBehindPlayer. Only the height of its `at` is kept; water with a size stays where the
        // entry puts it.
        if (entry.kind == "water" && !entry.size) {
            entry.size = Vec3(SeaSide, 1, SeaSide);
            entry.at = {0, entry.at.y, SeaSide / 2 - SeaBehindPlayer};
        }
        place.scenery.push_back(std::move(entry));
    }
}

/// What the camera passes on its way from the gate, which would otherwise be open sea.
void AddApproach(SceneObject& root, SceneryTheme theme) {
    constexpr float SeaOfLevel = -13;
    AddScenery(root, theme,
               {{.kind = "isle", .at = {95, SeaOfLevel, -450}, .scale = 1.6F, .rowCount = 3, .rowStep = {30, 0, 80}},
                {.kind = "isle", .at = {210, SeaOfLevel, -400}, .scale = 2, .rowCount = 2, .rowStep = {30, 0, 110}},
                {.kind = "cloud", .at = {120, 62, -400}, .rowCount = 2, .rowStep = {40, 16, 130}},
                {.kind = "balloon", .at = {110, 34, -330}}});
}

} // namespace

// Each mission's reader calls this with its own keys, as ReadMapPlace does no such check. A key
// newly read there must be added here as well.
void AllowMapKeys(const DataNode& file, const Words& ownKeys) {
    Words keys{"name", "surroundings", "theme", "sky", "scenery", "sun", "aim", "barrel", "building"};
    keys.list.insert(keys.list.end(), ownKeys.list.begin(), ownKeys.list.end());
    file.AllowOnly(keys);
}

MapPlace ReadMapPlace(const DataNode& file) {
    MapPlace place;
    place.name = file.String("name", "");
    if (file.Has("surroundings")) {
        const std::string surroundings = "scenery/" + file.String("surroundings");
        // Checked before loading, so that the error points at the map's own key.
        if (!DataExists(surroundings)) {
            file.Fail("surroundings", "the name of a file in assets/data/scenery");
        }
        ReadLandscape(LoadData(surroundings), place);
    }
    // Comes after the surroundings so that the map's own theme wins.
    ReadLandscape(file, place);
    // Pitch and yaw. The yaw is relative to the map and gets the map's own turn in
    // ApplyMapSettings.
    place.sunAngles = Vec3(file.Vector2("sun", Vec2(DefaultSunEuler)), 0);
    if (file.Has("aim")) {
        place.aim = ReadAim(file.Table("aim"));
    }
    std::ranges::transform(file.Items("barrel"), std::back_inserter(place.barrels), ReadBarrel);
    std::ranges::transform(file.Items("building"), std::back_inserter(place.buildings), ReadBuilding);
    return place;
}

std::vector<Vec3> ReadPoints(const DataNode& node, std::string_view key, int fewest) {
    std::vector<Vec3> points = node.Vector3s(key);
    if (std::ssize(points) < fewest) {
        node.Fail(key, fmt::format("{} or more points", fewest));
    }
    return points;
}

std::vector<Vec3> ReadOptionalPoints(const DataNode& node, std::string_view key, int fewest) {
    // An absent key lowers the minimum to 0 and gives an empty list. A key that is present must
    // meet it: with `fewest` at 2, a single point is an error.
    return ReadPoints(node, key, node.Has(key) ? fewest : 0);
}

// The points are local to `parent`, and the markers keep their order, which makes it the order of
// a route.
std::vector<Ref<Transform>> AddMarkers(SceneObject& parent, const std::vector<Vec3>& points) {
    std::vector<Ref<Transform>> markers;
    for (const Vec3& point : points) {
        markers.emplace_back(parent.AddChild("Marker", point).transform);
    }
    return markers;
}

void BuildMapPlace(SceneObject& root, const MapPlace& place) {
    const SceneObject& scenery = AddScenery(root, place.theme, place.scenery);
    for (const Transform* piece : scenery.transform.Children()) {
        if (piece->object.name == ByPostName) {
            auto& stepping = piece->object.Add<StepsTowardTheAim>();
            stepping.findsItsStep = true;
            // The middle of the mesh's bounds is used because a piece's mesh need not be centred
            // on its object's origin.
            stepping.standsAt = piece->object.Require<MeshRenderer>().LocalBounds().Center();
        }
    }
    AddApproach(root, place.theme);
    root.AddChild("Sky").Add<MapSky>(place.sky);
    SceneObject& seabed = root.AddChild("Seabed", {0, -SeabedDepth, 0});
    seabed.SetLayer(Layers::NonDamageable);
    // The box is 4 thick around y = -16, so things land on its top at -14. It reaches
    // SeaBehindPlayer from the origin on every side.
    seabed.Add<BoxCollider>(Vec3(2 * SeaBehindPlayer, 4, 2 * SeaBehindPlayer));
    for (const BuildingPlan& building : place.buildings) {
        AddChunkBuilding(root, building);
    }
    for (const BarrelPlan& barrel : place.barrels) {
        DressBarrel(root.AddChild("Barrel", barrel.at).Add<TNT>())._explosiveRadius = barrel.radius;
    }
}

// The map must be placed and turned before this call, since its yaw is added to the sun's.
void ApplyMapSettings(ModMap& map, const MapPlace& place) {
    map.ChapterName = place.name;
    // The light turns by the plain difference of the angles, so the yaw is given on the near side of the level's own.
    const float levelYaw = Repeat(DefaultSunEuler.y, 360);
    // If the level's yaw were 30 and the wanted one 350, the difference would be -40 and the
    // result -10, so the light turns by 40 degrees and not by 320.
    const float yaw = levelYaw + DeltaAngle(levelYaw, map.transform.EulerAngles().y + place.sunAngles.y);
    map.UseCustomLightSettings = true;
    map.CustomLightningSettings.RotationEuler = {place.sunAngles.x, yaw, 0};
    // Only an AimingMap has zoom settings; for any other map `place.aim` has no effect here.
    // Without an `aim` table the map keeps its own settings.
    if (auto* aimed = dynamic_cast<AimingMap*>(&map); aimed && place.aim) {
        aimed->_useCustomZoomSettings = true;
        aimed->_zoomSettings = *place.aim;
    }
}

} // namespace bw
