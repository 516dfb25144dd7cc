/*
 * Turns each `[[enemy]]` entry into a PatrolPlan and, later, each plan into objects on the map.
 * ReadPatrol lets the kind's reader check the entry and return a template, then reads what all
 * kinds share. AddPatrols runs that template on a fresh child and hands the resulting controller
 * to AddPatrolOrders. Bad data thus fails while the file is read, before anything is built.
 */
#include "content/soldier_modes/enemies/Patrols.h"

#include "content/soldier_modes/enemies/PatrolSoldier.h"
#include "content/soldier_modes/enemies/PatrolVehicles.h"
#include "content/soldier_modes/framework/MapPlace.h"
#include "engine/storage/DataNode.h"
#include "soldier_modes/enemies/PatrolEnemyInitializer.h"
#include "soldier_modes/enemies/PatrolMap.h"
#include "soldier_modes/enemies/SniperEnemyController.h"

namespace bw {
namespace {

constexpr PatrolGun KiterGun{.delay = 0.6F, .hitChance = 0.25F};
constexpr PatrolGun BurstGun{.delay = 0.12F, .hitChance = 0.2F};

Template<PatrolEnemyController> ReadSoldier(const DataNode& entry) {
    AllowPatrolKeys(entry, {"look", "speed", "kite", "burst", "on_building"});
    PatrolSoldierPlan plan;
    plan.figure.kind = ReadEnemyLook(entry);
    plan.figure.canFall = entry.Bool("on_building", false);
    plan.moveSpeed = entry.Float("speed", plan.moveSpeed, AtLeast(1));
    plan.kitePoints = ReadOptionalPoints(entry, "kite");
    plan.isBursting = entry.Bool("burst", false);
    if (plan.isBursting && plan.kitePoints.empty()) {
        entry.Fail("kite", "at least one point for a soldier that fires bursts");
    }
    // The test is for the keys' presence, so even a lone `alert` is refused together with
    // `on_building`.
    if (plan.figure.canFall && (entry.Has("route") || entry.Has("alert") || entry.Has("kite"))) {
        entry.Fail("on_building", "false for a soldier that moves, which would fall between the chunks");
    }
    // The defaults follow the behaviour: a burst soldier starts from 0.12 s between shots, any
    // other kiter from 0.6 s, and a soldier without kite points from PatrolGun's own values.
    plan.gun = ReadPatrolGun(entry, plan.isBursting ? BurstGun : plan.kitePoints.empty() ? PatrolGun() : KiterGun);
    // The plan is captured by value because the template runs after this function has returned.
    return [plan](SceneObject& root) -> PatrolEnemyController& { return BuildPatrolSoldier(root, plan); };
}

struct PatrolKind {
    std::string_view name;
    /// Checks the entry and reads the kind's own keys.
    Template<PatrolEnemyController> (*read)(const DataNode& entry);
};

// The row order matters: ReadPatrol uses the chosen name's position as the index here, and falls
// back on row 0, so "soldier" must stay first.
constexpr PatrolKind Kinds[] = {
    {"soldier", ReadSoldier},
    {"helicopter", ReadPatrolHelicopter},
    {"car", ReadPatrolCar},
    {"tank", ReadPatrolTank},
};

PatrolPlan ReadPatrol(const DataNode& entry) {
    std::vector<std::string_view> names;
    std::ranges::transform(Kinds, std::back_inserter(names), &PatrolKind::name);
    PatrolPlan plan;
    plan.build = Kinds[entry.Choice("kind", names, 0)].read(entry);
    plan.at = entry.Vector3("at");
    plan.yaw = entry.Float("yaw", plan.yaw);
    plan.orders.route = ReadOptionalPoints(entry, "route");
    plan.orders.wait = entry.Float("wait", plan.orders.wait, AtLeast(0));
    plan.orders.damage = entry.Float("damage", plan.orders.damage, AtLeast(0));
    if (entry.Has("alert")) {
        plan.orders.alert = entry.Vector3("alert");
    }
    return plan;
}

} // namespace

// A key that ReadPatrol newly reads for all kinds must be listed here too, or every entry that
// uses it is refused.
void AllowPatrolKeys(const DataNode& entry, const Words& ownKeys) {
    Words keys{"kind", "at", "yaw", "route", "wait", "alert", "damage", "delay", "hit_chance"};
    keys.list.insert(keys.list.end(), ownKeys.list.begin(), ownKeys.list.end());
    entry.AllowOnly(keys);
}

Patrols ReadPatrols(const DataNode& file) {
    Patrols patrols;
    std::ranges::transform(file.Items("enemy"), std::back_inserter(patrols.enemies), ReadPatrol);
    return patrols;
}

void AddPatrols(SceneObject& map, const Patrols& patrols) {
    for (const PatrolPlan& plan : patrols.enemies) {
        // The template has to run first, since the orders need the controller that it returns.
        AddPatrolOrders(map, plan.build(map.AddChild("Enemy", plan.at, {0, plan.yaw, 0})), plan.orders);
    }
}

PatrolEnemyInitializer& AddPatrolOrders(SceneObject& map, PatrolEnemyController& enemy, const PatrolOrders& orders) {
    auto& initializer = map.AddChild("Orders").Add<PatrolEnemyInitializer>();
    initializer.EnemyController = enemy;
    initializer._baseDamage = orders.damage;
    // The markers hang under the map's "Orders" child and not under the enemy, so they stay put
    // while it walks between them.
    initializer._patrolTargets = AddMarkers(initializer.object, orders.route);
    initializer._waitPerTarget = orders.wait;
    if (orders.alert) {
        initializer._perceptionPosition = initializer.object.AddChild("Alert", *orders.alert).transform;
    }
    return initializer;
}

Patrols ReadPatrolMap(const DataNode& file) {
    AllowMapKeys(file, {"enemy"});
    return ReadPatrols(file);
}

ModMap& BuildPatrolMap(SceneObject& root, const Patrols& patrols) {
    AddPatrols(root, patrols);
    return root.Add<PatrolMap>();
}

} // namespace bw
