/*
 * Reads and builds the craft that brings the enemies, for the hold-to-fire missions on foot.
 * ReadSpawner checks the file's table and returns a plan; AddSpawner builds the post, the craft
 * and the spawn points from it and stores their transforms and the pauses in the map. Positions
 * are relative to the map's root, with the soldier's post at the origin.
 */
#include "content/soldier_modes/hold_to_fire/Spawner.h"

#include "content/art/vehicles/Airship.h"
#include "content/art/vehicles/Helicopter.h"
#include "content/soldier_modes/framework/Combatants.h"
#include "content/soldier_modes/framework/MapPlace.h"
#include "content/soldier_modes/hold_to_fire/FirstPerson.h"
#include "engine/storage/DataNode.h"
#include "soldier_modes/framework/aiming/PropellerRotate.h"
#include "soldier_modes/hold_to_fire/SpawnerMap.h"

namespace bw {
namespace {

constexpr float SwayHeight = 1;
constexpr float SwaySeconds = 2.2F;

void AddAirship(SceneObject& craft) {
    craft.transform.SetLocalScale(0.82F);
    auto& propeller = BuildAirship(craft).Add<PropellerRotate>();
    propeller._axis = {360, 0, 0};
    propeller._autoStart = true;
}

void AddGunship(SceneObject& craft) {
    // The spawner's point stays 18 below and 14 behind the airframe: with "at" at [0, 2, 90] the
    // helicopter hangs at [0, 20, 76], before any sway.
    SceneObject& airframe = craft.AddChild("Airframe", {0, 18, -14}, {12, 138, 0});
    airframe.transform.SetLocalScale(1.5F);
    for (const auto& rotor : AddPropellers(BuildHelicopter(airframe, HelicopterKind::Gunship))) {
        rotor->_autoStart = true;
    }
}

} // namespace

SpawnerPlan ReadSpawner(const DataNode& file) {
    const DataNode spawner = file.Table("spawner");
    spawner.AllowOnly({"at", "escape", "pause", "points", "craft"});
    SpawnerPlan plan{spawner.Vector3("at"), spawner.Vector3("escape"), spawner.Vector2("pause"),
                     ReadPoints(spawner, "points")};
    // The present value serves as the fallback, so a table without "craft" gets an airship.
    plan.craft = spawner.Choice("craft", {"airship", "gunship"}, plan.craft);
    // Equal values pass and give a fixed pause; [1.6, 1.0] is rejected.
    if (plan.pause.x < 0 || plan.pause.x > plan.pause.y) {
        spawner.Fail("pause", "the shortest pause, then the longest");
    }
    return plan;
}

void AddSpawner(SpawnerMap& map, const SpawnerPlan& plan) {
    SceneObject& root = map.object;
    AddFiringPost(root);

    SceneObject& spawner = root.AddChild("Spawner", plan.at);
    SceneObject& craft = spawner.AddChild("Craft");
    plan.craft == SpawnerCraft::Airship ? AddAirship(craft) : AddGunship(craft);
    // Only the craft sways, up one unit and back without end. The spawner above it keeps still, so
    // the map can use or move that transform without the tween interfering.
    TweenLocalMoveY(craft.transform, SwayHeight, SwaySeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(LoopForever, LoopType::Yoyo);

    map.spawnerTransform = spawner.transform;
    map.escapePoint = root.AddChild("EscapePoint", plan.escape).transform;
    map.delayBetweenSpawnMin = plan.pause.x;
    map.delayBetweenSpawnMax = plan.pause.y;
    for (const Vec3& point : plan.points) {
        // Turns each point toward the origin, leaving height out so that enemies stand upright.
        // From [-9, 0, 88] the direction is (9, 0, -88), a yaw of about 174 degrees.
        const Vec3 facing = EulerAngles(LookRotation({-point.x, 0, -point.z}));
        map.spawnPoints.emplace_back(root.AddChild("SpawnPoint", point, facing).transform);
    }
}

} // namespace bw
