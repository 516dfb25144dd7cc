/*
 * Turns map entries for helicopters, cars and tanks into templates that build those enemies. A
 * reader checks its entry and binds the values to a builder, which creates the model, adds the
 * controller and prepares the pieces that fly off when the vehicle is wrecked. AddVehicleBody
 * gives the three kinds the same trigger collider, health, explosion receiver and health bar.
 * Helicopters and cars also carry a driver whose health the controller watches, and a car carries
 * riders who do its shooting.
 */
#include "content/soldier_modes/enemies/PatrolVehicles.h"

#include "content/art/vehicles/Helicopter.h"
#include "content/art/vehicles/OffRoadCar.h"
#include "content/art/vehicles/Tank.h"
#include "content/soldier_modes/enemies/PatrolSoldier.h"
#include "content/soldier_modes/enemies/Patrols.h"
#include "content/soldier_modes/framework/Breakables.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/PathComponent.h"
#include "engine/storage/DataNode.h"
#include "soldier_modes/enemies/EnemyHelicopterController.h"
#include "soldier_modes/enemies/EnemyOffRoadController.h"
#include "soldier_modes/enemies/EnemyTankController.h"
#include "soldier_modes/enemies/SniperEnemyController.h"
#include "soldier_modes/framework/damage/EnemyExplodeDamageReceiver.h"
#include "soldier_modes/framework/mission/EnemyInitializer.h"

namespace bw {
namespace {

constexpr PatrolGun HelicopterGun{.delay = 0.7F, .hitChance = 0.3F, .bulletSpeed = 90};
constexpr PatrolGun TankGun{.delay = 3, .hitChance = 0.6F, .bulletSpeed = 55, .tracerRadius = 0.6F};
constexpr float HoverSpeed = 11;
constexpr float TankSpeed = 6;
constexpr float LapSeconds = 14;
constexpr float BarWidth = 7;
constexpr float WreckAngularDrag = 1.5F;
/// Between a vehicle's top and its health bar or warning mark.
constexpr float Headroom = 3;

/// What the three kinds have in common.
struct VehiclePlan {
    // Empty when the entry gives no health. That is kept apart from a number because
    // AddVehicleBody then treats the vehicle differently.
    std::optional<float> health;
    float damage = 0;
    PatrolGun gun;
};

// Damage falls back to that of a default PatrolOrders, so a vehicle without the key hits as hard
// as a patrol with default orders.
VehiclePlan ReadVehicle(const DataNode& entry, const PatrolGun& usualGun) {
    return {entry.Has("health") ? std::optional(entry.Float("health", AtLeast(1))) : std::nullopt,
            entry.Float("damage", PatrolOrders().damage, AtLeast(0)), ReadPatrolGun(entry, usualGun)};
}

void AddVehicleBody(EnemyController& vehicle, const VehiclePlan& plan, const Bounds& bounds) {
    SceneObject& root = vehicle.object;
    root.SetLayer(Layers::Enemy);
    root.Add<BoxCollider>(bounds).SetTrigger(true);
    // The base health is looked up when the vehicle is built, not when the map is read, so a
    // template uses the value that holds at that moment.
    root.Add<EnemyHealth>(plan.health.value_or(EnemyInitializer::EnemyBaseHealth));
    vehicle.Damage = plan.damage;
    // The type is attached only when the map gave no health of its own; a vehicle with explicit
    // health carries no EnemyTypeHolder from here.
    if (!plan.health) {
        root.Add<EnemyTypeHolder>(ModEnemyType::Vehicle);
    }
    root.Add<EnemyExplodeDamageReceiver>();
    AddEnemyHealthBar(root, bounds.max.y + Headroom, BarWidth);
}

/// A fireball, and the smoke that then stands over the wreck.
ParticleSystem& AddWreckEffect(SceneObject& root, float height) {
    ParticleSystem& blast = Effects::Add(root, Effect::Explosion, {.scale = 1.4F}, {0, height, 0});
    // The smoke is a child of the blast, so the two are handled as one effect and share its
    // position.
    Effects::Add(blast.object, Effect::Smoke, {.color = Palette::Gunmetal});
    return blast;
}

/// Makes an object that shows one mesh, and is named after it, ready to fly off.
Rigidbody& MakeWreckPiece(SceneObject& piece) {
    piece.SetLayer(Layers::NonDamageable);
    Rigidbody& body = AddLooseBody(piece, piece.name);
    body.angularDrag = WreckAngularDrag;
    return body;
}

SniperEnemyController& AddDriver(SceneObject& vehicle, Vec3 seat) {
    return BuildPatrolSoldier(vehicle.AddChild("Driver", seat),
                              {.figure = {.kind = EnemyKind::Crewman, .scale = 1}, .isDriver = true});
}

/// `root` stays where it is and carries the path.
PatrolEnemyController& BuildHelicopterEnemy(SceneObject& root, const VehiclePlan& plan, float hoverRadius) {
    const float r = hoverRadius;
    // For a radius of 10 the points are (-10, 0, 0), (0, 0, 10), (10, 0, 0) and (0, 0, -10),
    // joined into a closed path. With a radius of 0 they would coincide, so an empty path is used
    // and patrolling is turned off below.
    const std::array<Vec3, 4> circle{{{-r, 0, 0}, {0, 0, r}, {r, 0, 0}, {0, 0, -r}}};
    root.Add<PathComponent>(r > 0 ? BezierPath(circle, true) : BezierPath());

    // The body starts on the first point of the circle, so it does not have to jump to reach its
    // path.
    SceneObject& body = root.AddChild("Helicopter", circle[0]);
    const HelicopterParts parts = BuildScoutHelicopter(body);
    auto& helicopter = body.Add<EnemyHelicopterController>();
    // The pieces are collected before the driver and the effects are added. Later, the search
    // would also find the driver's meshes and make them loose wreckage.
    for (MeshRenderer* piece : body.GetAllInChildren<MeshRenderer>()) {
        helicopter._helicopterParts.emplace_back(MakeWreckPiece(piece->object));
    }
    helicopter._driverHealth = AddDriver(body, ScoutPilotSeat).object.Require<EnemyHealth>();
    AddVehicleBody(helicopter, plan, ScoutBounds);
    ArmPatrolEnemy(helicopter, parts.muzzle.transform, plan.gun);
    helicopter._isPatrolling = r > 0;
    helicopter._pathFollowSpeed = HoverSpeed;
    helicopter._propellerMain = parts.mainRotor.transform;
    helicopter._propellerSide = parts.tailRotor.transform;
    helicopter._shootParticle = Effects::Add(parts.muzzle, Effect::MuzzleFlash, {.scale = 1.6F});
    helicopter._explodeParticle = Effects::Add(body, Effect::Explosion, {.scale = 1.6F});
    return helicopter;
}

PatrolEnemyController& BuildCarEnemy(SceneObject& root, const VehiclePlan& plan, float lapSeconds, int riders) {
    const OffRoadCarParts parts = BuildOffRoadCar(root);
    auto& car = root.Add<EnemyOffRoadController>();
    for (SceneObject* piece : parts.pieces) {
        car._tankParts.emplace_back(MakeWreckPiece(*piece));
    }
    for (SceneObject* tire : parts.tires) {
        car._tires.emplace_back(tire->transform);
    }
    SniperEnemyController& driver = AddDriver(root, OffRoadDriverSeat);
    car._driverHealth = driver.object.Require<EnemyHealth>();
    // The driver comes first in the list of attached enemies, followed by the riders. He gets no
    // patrol orders here, while each rider does.
    car._attachedEnemies.emplace_back(driver);
    for (int i = 0; i < riders; ++i) {
        SceneObject& spot = root.AddChild("Rider", OffRoadRiderSpots.at(static_cast<std::size_t>(i)));
        // The car itself is never armed: the delay and hit chance read from its entry go to the
        // riders' guns, and its damage goes into their orders. A car with no riders therefore does
        // not shoot.
        SniperEnemyController& rider = BuildPatrolSoldier(spot, {.figure = {.scale = 1.1F}, .gun = plan.gun});
        // The orders are placed beside the car, under its parent, so `root` must have one.
        AddPatrolOrders(*root.Parent(), rider, {.damage = plan.damage});
        car._attachedEnemies.emplace_back(rider);
    }
    AddVehicleBody(car, plan, OffRoadCarBounds);
    car._pathCompleteTime = lapSeconds;
    car._explosionParticle = AddWreckEffect(root, OffRoadCarBounds.Center().y);
    return car;
}

PatrolEnemyController& BuildTankEnemy(SceneObject& root, const VehiclePlan& plan, float speed) {
    const TankParts parts = BuildTank(root, TankKind::Enemy);
    auto& tank = root.Add<EnemyTankController>();
    // This comes before the tank parts are made, because they require the EnemyHealth added here,
    // and the blast below requires the explosion receiver.
    AddVehicleBody(tank, plan, TankBounds);
    ArmPatrolEnemy(tank, parts.muzzle.transform, plan.gun);
    AddWarningMark(tank, TankBounds.max.y + Headroom);
    tank._moveSpeed = speed;
    tank._tankHead = parts.turret.transform;
    tank._rotateTireReverse = true;
    for (SceneObject* wheel : parts.wheels) {
        tank._tires.emplace_back(wheel->transform);
    }
    // Just the turret and the first and last wheels fly off. The hull stays behind as the wreck,
    // and the list of wheels must not be empty.
    for (SceneObject* piece : {&parts.turret, parts.wheels.front(), parts.wheels.back()}) {
        tank._tankParts.emplace_back(MakeWreckPiece(*piece));
        piece->Add<EnemyTankPart>().EnemyHealth = root.Require<EnemyHealth>();
    }
    tank._destructionBlendShapes = {parts.hull.Require<MeshRenderer>(), parts.gun.Require<MeshRenderer>()};
    ParticleSystem& blast = AddWreckEffect(root, TankBounds.Center().y);
    // The blast is tied to the receiver's event by hand here, unlike the car's and the
    // helicopter's, which are handed to their controllers.
    root.Require<EnemyExplodeDamageReceiver>().OnExploded.Subscribe(&blast, &ParticleSystem::Play);
    return tank;
}

} // namespace

// The route and the alert point are required, for the reasons given in the failure messages. The
// values are read now and copied into the template, so a bad entry is reported while the map
// loads, and building needs the entry no more.
Template<PatrolEnemyController> ReadPatrolHelicopter(const DataNode& entry) {
    AllowPatrolKeys(entry, {"health", "hover"});
    if (!entry.Has("route")) {
        entry.Fail("route", "the points that a helicopter shoots from");
    }
    if (!entry.Has("alert")) {
        entry.Fail("alert", "the point where a helicopter crashes");
    }
    return std::bind(BuildHelicopterEnemy, std::placeholders::_1, ReadVehicle(entry, HelicopterGun),
                     entry.Float("hover", 0.0F, AtLeast(0)));
}

Template<PatrolEnemyController> ReadPatrolCar(const DataNode& entry) {
    AllowPatrolKeys(entry, {"health", "lap", "riders"});
    // The limit on riders is the number of spots on the car, which keeps the lookup by index in
    // BuildCarEnemy within range. The empty gun stands for PatrolGun's own defaults: a delay of
    // 1.6 and a hit chance of 0.35.
    return std::bind(BuildCarEnemy, std::placeholders::_1, ReadVehicle(entry, {}),
                     entry.Float("lap", LapSeconds, AtLeast(1)),
                     entry.Int("riders", 1, Between(0, OffRoadRiderSpots.size())));
}

Template<PatrolEnemyController> ReadPatrolTank(const DataNode& entry) {
    AllowPatrolKeys(entry, {"health", "speed"});
    // The tank's slow, accurate gun is the fallback, so an entry with neither gun key fires every
    // 3 seconds with a hit chance of 0.6.
    return std::bind(BuildTankEnemy, std::placeholders::_1, ReadVehicle(entry, TankGun),
                     entry.Float("speed", TankSpeed, AtLeast(1)));
}

} // namespace bw
