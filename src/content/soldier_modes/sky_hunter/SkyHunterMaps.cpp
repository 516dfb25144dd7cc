/*
 * Turns a map file into a SkyHunterLayout and the layout into a tower, stacked from the bottom up.
 * Reading checks keys, ranges and the place of the roof, and makes sure that the last floor is a
 * roof, which building relies on. Building gives each floor an object of its own, fills it with
 * its room, barrels and enemies, and lists it in the SkyHunterMap. Clouds are then placed relative
 * to the roof.
 */
#include "content/soldier_modes/sky_hunter/SkyHunterMaps.h"

#include "content/art/Palette.h"
#include "content/art/scenery/Scenery.h"
#include "content/soldier_modes/framework/MapPlace.h"
#include "engine/storage/DataNode.h"
#include "soldier_modes/sky_hunter/SkyHunterMap.h"

namespace bw {
namespace {

// The limit of 11 that the header gives to map makers; it follows StoreyWidth.
constexpr float FloorReach = StoreyWidth / 2 - 2;

/// Clouds in two rings round the tower, for the sky that only a tall screen sees over the roof: there the helicopter's
/// view looks out over the horizon, and rises some 16 degrees over it at the top. Each ring has a cloud in the view
/// wherever the helicopter circles. They are merged in pairs, one of each ring, so that those out of sight are not
/// drawn.
void AddTallScreenClouds(SceneObject& root, Vec3 roof) {
    constexpr int Pairs = 12;
    constexpr float Radius = 300;
    // Over the roof: about 12 and 6 degrees over the level of the helicopter's eye, seen from across the tower.
    constexpr float Heights[] = {92, 50};
    SceneObject& sky = root.AddChild("TallScreenSky");
    for (int pair = 0; pair < Pairs; ++pair) {
        std::vector<SceneryEntry> clouds;
        for (int ring = 0; ring < 2; ++ring) {
            // Pairs stand 30 degrees apart and the second ring is half a step further on, so it
            // fills the gaps of the first: pair 3 has its clouds at 90 and 105 degrees.
            const float yaw = (static_cast<float>(pair) + static_cast<float>(ring) / 2) * 360 / Pairs;
            clouds.push_back({.kind = "cloud",
                              .at = roof + Euler(0, yaw, 0) * Vec3(0, Heights[ring], Radius),
                              .yaw = yaw,
                              .scale = 1.8F,
                              .tallOnly = true});
        }
        AddScenery(sky, SceneryTheme::Meadow, clouds);
    }
}

// With an empty key the node itself is the place, as for the items of a list. The two numbers
// become x and z, and y stays 0, the level of the floor.
Vec3 ReadPlace(const DataNode& node, std::string_view key = {}) {
    const Vec2 place = node.Vector2(key);
    // The limit is a square, not a circle: [11, 11] is accepted and [11.5, 0] is refused.
    if (std::max(std::abs(place.x), std::abs(place.y)) > FloorReach) {
        node.Fail(key, "a place on the floor");
    }
    return {place.x, 0, place.y};
}

std::vector<Vec3> ReadPlaces(const DataNode& floor, std::string_view key) {
    std::vector<Vec3> places;
    for (const DataNode& item : floor.Items(key)) {
        places.push_back(ReadPlace(item));
    }
    return places;
}

TowerEnemyPlan ReadEnemy(const DataNode& entry, const DataNode& tower) {
    entry.AllowOnly({"kind", "at", "peek", "health"});
    const auto kind = entry.Choice("kind", {"MiniGiant", "Boss", "MilitaryBoss"}, TowerEnemyKind::MiniGiant);
    // Damage and hit chance are the tower's and are copied into each enemy. Health is read for the
    // two bosses alone; a MiniGiant gets 0 here.
    return {.kind = kind,
            .at = ReadPlace(entry, "at"),
            .peek = entry.Has("peek") ? std::optional(ReadPlace(entry, "peek")) : std::nullopt,
            .health = kind == TowerEnemyKind::MiniGiant ? 0 : entry.Float("health", AtLeast(1)),
            .damage = tower.Float("damage", AtLeast(0)),
            .hitChance = tower.Float("hit_chance", Between(0, 1))};
}

SkyHunterLayout::Floor ReadFloor(const DataNode& node, const DataNode& tower) {
    node.AllowOnly({"roof", "carpet", "partitions", "desks", "plants", "barrels", "enemies"});
    SkyHunterLayout::Floor floor;
    floor.storey.isRoof = node.Bool("roof", false);
    floor.storey.carpet = Palette::Read(node, "carpet", Palette::Concrete);
    for (const DataNode& partition : node.Items("partitions")) {
        partition.AllowOnly({"at", "size"});
        floor.storey.partitions.push_back({ReadPlace(partition, "at"), partition.Vector2("size")});
    }
    floor.storey.desks = ReadPlaces(node, "desks");
    floor.storey.plants = ReadPlaces(node, "plants");
    floor.barrels = ReadPlaces(node, "barrels");
    for (const DataNode& entry : node.Items("enemies")) {
        floor.enemies.push_back(ReadEnemy(entry, tower));
    }
    return floor;
}

} // namespace

std::size_t SkyHunterLayout::EnemyCount() const {
    std::size_t count = 0;
    for (const Floor& floor : floors) {
        count += floor.enemies.size();
    }
    return count;
}

SkyHunterLayout ReadSkyHunterMap(const DataNode& file) {
    AllowMapKeys(file, {"tower", "floor"});
    const DataNode tower = file.Table("tower");
    tower.AllowOnly({"at", "wall", "trim", "glass", "damage", "hit_chance"});
    SkyHunterLayout layout;
    layout.at = tower.Vector3("at");
    layout.colors = {Palette::Read(tower, "wall", Palette::Cream), Palette::Read(tower, "trim", Palette::Copper),
                     Palette::Read(tower, "glass", Palette::Glass)};
    for (const DataNode& floor : file.Items("floor", AtLeast(1))) {
        // Checked before the floor is read, so the error points at the first floor above a roof.
        // The test for empty comes first because back() needs an element.
        if (!layout.floors.empty() && layout.floors.back().storey.isRoof) {
            floor.Fail({}, "no floor above the roof");
        }
        layout.floors.push_back(ReadFloor(floor, tower));
    }
    // A file with a single closed floor thus gives two storeys, the upper one a bare roof without
    // enemies. There is a last floor to look at because at least one was asked for above.
    if (!layout.floors.back().storey.isRoof) {
        layout.floors.push_back({.storey = {.isRoof = true, .carpet = Palette::Concrete}});
    }
    return layout;
}

ModMap& BuildSkyHunterMap(SceneObject& root, const SkyHunterLayout& layout) {
    // The map's scenery must already be under the root. It is marked before the storeys are added,
    // as BuildStorey marks its own walls and has to leave the glass out.
    MarkAsHardSurfaces(*root.Find("Scenery"));
    auto& map = root.Add<SkyHunterMap>();
    Vec3 at = layout.at;
    for (const SkyHunterLayout::Floor& floor : layout.floors) {
        SceneObject& storey = root.AddChild("Floor", at);
        storey.Add<SkyHunterMapFloorPoint>();
        BuildStorey(storey, floor.storey, layout.colors);
        // Barrels and enemies are children of the storey, so their places count from the middle of
        // its floor.
        for (const Vec3& barrel : floor.barrels) {
            AddTowerBarrel(storey, barrel);
        }
        for (const TowerEnemyPlan& enemy : floor.enemies) {
            AddTowerEnemy(storey, enemy, floor.storey.isRoof);
        }
        map._floorRoots.emplace_back(storey.transform);
        at.y += StoreyHeight;
    }
    // Comes after the loop, when the list of floors is complete and in order from the bottom up.
    map.SetFloorReferences();
    // The loop has gone one storey past the roof. With three floors from y = 21 it ends at 21 + 3
    // * StoreyHeight, while the roof lies at 21 + 2 * StoreyHeight.
    AddTallScreenClouds(root, at - Vec3(0, StoreyHeight, 0));
    return map;
}

} // namespace bw
