/*
 * Reads the giants of a map into plain plans, and later builds a scene object from each plan.
 * ReadGiantMap touches no scene, so a bad entry is refused before anything is built. BuildGiantMap
 * then dresses and scales each giant, sets those with a route walking, and puts the map component
 * on the root.
 */
#include "content/soldier_modes/scope/GiantMap.h"

#include "content/soldier_modes/framework/MapPlace.h"
#include "engine/storage/DataNode.h"
#include "soldier_modes/giant_killer/GiantEnemyController.h"
#include "soldier_modes/giant_killer/GiantKillerMap.h"
#include "soldier_modes/giant_killer/GiantStroll.h"

namespace bw {
namespace {

/// For each unit of scale: the pace at which the walk's feet do not slide.
constexpr float StrollSpeed = 1.3F;

GiantPlan ReadGiant(const DataNode& entry) {
    entry.AllowOnly({"at", "yaw", "scale", "shield", "greaves", "route"});
    // Supplies the defaults, so that those of yaw and scale are kept in GiantPlan alone.
    const GiantPlan usual;
    return {.at = entry.Vector3("at"),
            .yaw = entry.Float("yaw", usual.yaw),
            .scale = entry.Float("scale", usual.scale, Between(1, 20)),
            .gear = {entry.Bool("shield", false), entry.Bool("greaves", false)},
            .route = ReadOptionalPoints(entry, "route", 2)};
}

void AddGiant(SceneObject& map, const GiantPlan& plan) {
    SceneObject& giant = map.AddChild("Giant", plan.at, {0, plan.yaw, 0});
    giant.Add<GiantEnemyInitializer>().EnemyController = BuildGiant(giant, plan.gear);
    giant.transform.SetLocalScale(plan.scale);
    if (!plan.route.empty()) {
        auto& stroll = giant.Add<GiantStroll>();
        stroll.route = plan.route;
        // The stride grows with the body: at the default scale of 6 the pace is 1.3 * 6 = 7.8.
        stroll.speed = StrollSpeed * plan.scale;
    }
}

} // namespace

Giants ReadGiantMap(const DataNode& file) {
    AllowMapKeys(file, {"giant"});
    Giants giants;
    std::ranges::transform(file.Items("giant", AtLeast(1)), std::back_inserter(giants.plans), ReadGiant);
    return giants;
}

ModMap& BuildGiantMap(SceneObject& root, const Giants& giants) {
    for (const GiantPlan& plan : giants.plans) {
        AddGiant(root, plan);
    }
    return root.Add<GiantKillerMap>();
}

} // namespace bw
