/*
 * Registers a mission's template, wrapped so that it is moved to its stage, and one template for
 * each map address of the soldier type. Map files are read and checked during installation, while
 * scene objects are built only when a template runs, from the place and plan captured earlier.
 * Within a map's template the place comes first, then the plan's builder, whose ModMap the later
 * steps need.
 */
#include "content/soldier_modes/framework/MissionKit.h"

#include "content/core/RosterArt.h"
#include "core/soldiers/SoldiersHolder.h"
#include "engine/scene/Scenes.h"
#include "soldier_modes/framework/mission/ModMap.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"

#include <fmt/core.h>

namespace bw {
namespace {

/// Clear of the level's sea, whatever the depth of the map's own.
constexpr float StageHeight = 10;
constexpr float StageYaw = -90;

void InstallMap(const std::string& address, const std::function<MapPlan(const DataNode&)>& readMap) {
    const DataNode file = LoadData(address);
    const MapPlace place = ReadMapPlace(file);
    const MapPlan plan = readMap(file);
    if (plan.enemyCount < 1) {
        file.Fail("enemy", "at least one enemy");
    }
    Use<Scenes>().RegisterTemplate(address, [place, plan](SceneObject& root) {
        root.name = "Map";
        BuildMapPlace(root, place);
        ModMap& map = plan.build(root);
        ApplyMapSettings(map, place);
        // A list that the builder has filled itself is kept as it is.
        if (map.EnemyInitializers.empty()) {
            map.GetEnemies();
        }
    });
}

} // namespace

void InstallMission(SoldierType type, const Template<SoldierModeController>& mission,
                    const Template<SoldierBullet>& bullet, const std::function<MapPlan(const DataNode&)>& readMap) {
    const auto staged = [type, mission](SceneObject& root) -> SoldierModeController& {
        root.name = fmt::format("{}Mission", ToString(type));
        SoldierModeController& controller = mission(root);
        controller.SoldierType = type;
        // The turn must be set before the position, which is derived from it: at -90 degrees (0,
        // 10, 620) becomes (-620, 10, 0).
        root.transform.SetLocalEulerAngles({0, StageYaw, 0});
        root.transform.SetLocalPosition(root.transform.LocalRotation() * Vec3(0, StageHeight, StageDistance));
        return controller;
    };
    RegisterMission(type, staged, bullet);
    for (const std::string& address : Use<SoldiersHolder>().MapAddresses(type)) {
        InstallMap(address, readMap);
    }
}

} // namespace bw
