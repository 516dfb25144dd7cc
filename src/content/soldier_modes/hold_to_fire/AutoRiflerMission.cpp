/*
 * Sets up the automatic rifle's mission, in which enemies run at the soldier's post while the
 * player fires in first person. InstallAutoRiflerMission hands over the functions that read a map
 * file into a RunnerPlan, build the map from that plan and build the mission's rig. BuildMap
 * stores BuildRunner in the map as its enemy prefab, next to the count, the running time and the
 * target.
 */
#include "content/soldier_modes/hold_to_fire/AutoRiflerMission.h"

#include "content/art/figure/Figure.h"
#include "content/soldier_modes/framework/Combatants.h"
#include "content/soldier_modes/framework/MapPlace.h"
#include "content/soldier_modes/framework/MissionKit.h"
#include "content/soldier_modes/hold_to_fire/FirstPerson.h"
#include "content/soldier_modes/hold_to_fire/Spawner.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "soldier_modes/auto_rifler/AutoRiflerController.h"
#include "soldier_modes/auto_rifler/AutoRiflerMap.h"
#include "soldier_modes/auto_rifler/SpawnableEnemy.h"
#include "soldier_modes/framework/mission/EnemyInitializer.h"

namespace bw {
namespace {

constexpr float SecondsBetweenShots = 0.11F;
// The kick lasts exactly as long as the wait between shots, so the gun is back at rest just as the
// next one is due. Raise it only together with that wait.
constexpr GunKick Kick{.back = 0.22F, .riseDegrees = 2, .seconds = 0.11F, .flashScale = 0.45F};

/// The foot of the soldier's post.
constexpr Vec3 Target{0, 0, 9};
/// Of a runner's figure once it has popped up, and of what a shot must hit.
constexpr float RunnerScale = 1.6F;
constexpr float RunnerRadius = 1.4F;
constexpr float RunnerHeight = 5.4F;

struct RunnerPlan {
    SpawnerPlan spawner;
    int count = 0;
    float seconds = 0;

    // The number comes from the file and not from the spawn points, so there may be more runners
    // than points.
    int EnemyCount() const { return count; }
};

SpawnableEnemy& BuildRunner(SceneObject& root) {
    // The root itself grows to GrownScale, so sizes inside it are divided by that beforehand. A
    // collider radius of 1.4 * Unit is thus 1.4 once the runner is fully grown, and the figure
    // reaches RunnerScale.
    constexpr float Unit = RunnerScale / SpawnableEnemy::GrownScale;
    root.name = "Runner";
    SceneObject& figure = root.AddChild("Figure");
    BuildEnemyFigure(figure, EnemyKind::Raider);
    figure.transform.SetLocalScale(Unit);

    root.SetLayer(Layers::Enemy);
    // Raised by half its height so that the capsule stands on the runner's feet.
    root.Add<CapsuleCollider>(RunnerRadius * Unit, RunnerHeight * Unit, Axis::Up * (RunnerHeight * Unit / 2))
        .SetTrigger(true);
    root.Add<EnemyTypeHolder>();
    ParticleSystem& puff = Effects::Add(figure, Effect::HitPuff, {.color = Palette::Cream}, {0, 3, 1});
    root.Add<EnemyHealth>().OnDamageTaken.Subscribe(&puff, &ParticleSystem::Play);
    // One unit above the top of the collider once grown.
    AddEnemyHealthBar(root, (RunnerHeight + 1) * Unit, 3 * Unit);

    auto& runner = root.Add<SpawnableEnemy>();
    runner.deathParticle = Effects::OneShot(Effect::ToyPieces, {.scale = 1.1F, .color = Palette::Red});
    return runner;
}

RunnerPlan ReadMap(const DataNode& file) {
    AllowMapKeys(file, {"spawner", "runners"});
    const DataNode runners = file.Table("runners");
    runners.AllowOnly({"count", "seconds"});
    return {ReadSpawner(file), runners.Int("count", AtLeast(1)), runners.Float("seconds", AtLeast(1))};
}

ModMap& BuildMap(SceneObject& root, const RunnerPlan& plan) {
    auto& map = root.Add<AutoRiflerMap>();
    AddSpawner(map, plan.spawner);
    root.Add<EnemyInitializer>();
    map.enemyPrefab = BuildRunner;
    map.spawnCount = plan.count;
    map.moveDuration = plan.seconds;
    // Three units before the deck's front edge at z 6, so runners stop short of the post.
    map.targetTransform = root.AddChild("Target", Target).transform;
    return map;
}

SoldierModeController& BuildMission(SceneObject& root) {
    auto& mission = root.Add<AutoRiflerModController>();
    // Must be added before AddFirstPersonRig, which requires it on the mission's object.
    root.Add<SniperModData>();
    auto& controller = root.Add<AutoRiflerController>();
    AddFirstPersonRig(mission, controller, SoldierType::AutoRifler, Kick);
    controller._attackDelay = SecondsBetweenShots;
    return mission;
}

} // namespace

void InstallAutoRiflerMission() {
    InstallMission(SoldierType::AutoRifler, BuildMission, {}, ReadMap, BuildMap);
}

} // namespace bw
