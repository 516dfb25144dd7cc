/*
 * Reads the `fleet` table of a map file into an AntiAirLayout and builds from it a map of gunships
 * and boats. The map gets a template for each type, which builds an aircraft when it is called,
 * along with the waypoints and the limits on numbers. An aircraft comes in two levels: the root
 * holds its health, path and Aircraft component, and the child body carries the collider, the
 * model, the effects and the path follower.
 */
#include "content/soldier_modes/anti_air/AntiAirMaps.h"

#include "content/art/Effects.h"
#include "content/art/vehicles/Gunboat.h"
#include "content/art/vehicles/Helicopter.h"
#include "content/soldier_modes/framework/Combatants.h"
#include "content/soldier_modes/framework/MapPlace.h"
#include "core/Layers.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/storage/DataNode.h"
#include "soldier_modes/anti_air/Aircraft.h"
#include "soldier_modes/anti_air/AntiAirMap.h"
#include "soldier_modes/anti_air/PathFollower.h"
#include "soldier_modes/anti_air/PathGenerator.h"
#include "soldier_modes/framework/aiming/PropellerRotate.h"
#include "soldier_modes/framework/damage/EnemyHealth.h"

namespace bw {
namespace {

using AircraftType = Aircraft::AircraftType;

constexpr float BoatSpeedShare = 0.65F;
constexpr float GunshipScale = 0.9F;
constexpr float GunshipDive = 9;
/// Added all round a model, so that a thumb can keep the sight on it.
constexpr float SightMargin = 1.5F;
/// Below this share of its health an enemy trails smoke.
constexpr float SmokingHealth = 0.6F;

// Tilt and scale sit on a child of the body, so that the body's collider and damage effects keep
// their own size and angle. Returns the muzzle, which becomes the aircraft's shoot point.
Transform& AddGunshipModel(SceneObject& body) {
    SceneObject& model = body.AddChild("Model", {0, 0, 2}, {GunshipDive, 0, 0});
    model.transform.SetLocalScale(GunshipScale);
    const HelicopterParts parts = BuildHelicopter(model, HelicopterKind::Gunship);
    for (const Ref<PropellerRotate>& rotor : AddPropellers(parts)) {
        rotor->_autoStart = true;
    }
    return parts.muzzle.transform;
}

// Each hit plays the sparks, and the smoke as well once the share of health left is under the
// limit: 0.7 gives sparks alone, 0.5 both.
void ShowDamage(EnemyHealth& health, SceneObject& body) {
    ParticleSystem& sparks = Effects::Add(body, Effect::HitPuff, {2.6F, Palette::Amber}, {0, 2, 0});
    ParticleSystem& smoke = Effects::Add(body, Effect::Smoke, {.scale = 1.6F}, {0, 3, -2});
    health.OnDamageTaken.Subscribe(&body, [&sparks, &smoke](float left) {
        sparks.Play();
        if (left < SmokingHealth) {
            smoke.Play();
        }
    });
}

Aircraft& BuildAircraft(SceneObject& root, AircraftType type, const AntiAirLayout& layout) {
    const bool flies = type == AircraftType::Gunship;
    root.name = flies ? "Gunship" : "Boat";
    root.Add<EnemyTypeHolder>(ModEnemyType::Vehicle);
    SceneObject& body = root.AddChild("Body");
    body.SetLayer(Layers::Enemy);
    const Bounds bounds = flies ? HelicopterBounds : GunboatBounds;
    // The margin counts twice because it is added on both sides: each dimension grows by 3 while
    // the center stays in place.
    body.Add<BoxCollider>(bounds.Size() + 2 * SightMargin, bounds.Center()).SetTrigger(true);
    ShowDamage(root.Add<EnemyHealth>(), body);

    auto& aircraft = root.Add<Aircraft>();
    aircraft._aircraftType = type;
    aircraft.shootPoint = flies ? AddGunshipModel(body) : BuildGunboat(body).transform;
    aircraft.fireRateInSeconds = layout.pause;
    aircraft.pathGenerator = root.Add<PathGenerator>();
    aircraft.childTransform = body.transform;

    auto& follower = body.Add<PathFollower>();
    follower.aircraft = aircraft;
    follower.path = root.Add<PathComponent>();
    // With a layout speed of 14 a gunship moves at 14 and a boat at 9.1.
    follower.speed = layout.speed * (flies ? 1 : BoatSpeedShare);
    return aircraft;
}

// Captures the type and the whole layout by value, so the template can still be called after the
// caller's layout is gone.
Template<Aircraft> AircraftTemplate(AircraftType type, const AntiAirLayout& layout) {
    return [=](SceneObject& root) -> Aircraft& { return BuildAircraft(root, type, layout); };
}

} // namespace

AntiAirLayout ReadAntiAirMap(const DataNode& file) {
    AllowMapKeys(file, {"fleet"});
    const DataNode fleet = file.Table("fleet");
    fleet.AllowOnly({"count", "at_once", "damage", "pause", "speed", "air", "sea"});
    const std::vector<int> count = fleet.Ints("count", AtLeast(1));
    // The size is tested first, so that neither index reads past the end. [7, 8] passes and so
    // does [7, 7], for a fixed number; [8, 7] and [7] fail.
    if (count.size() != 2 || count[0] > count[1]) {
        fleet.Fail("count", "the fewest and the most");
    }
    return {.fewest = count[0],
            .most = count[1],
            .atOnce = fleet.Int("at_once", AtLeast(1)),
            .damage = fleet.Float("damage", AtLeast(0)),
            .pause = fleet.Float("pause", AtLeast(0)),
            .speed = fleet.Float("speed", AtLeast(0)),
            .air = ReadPoints(fleet, "air"),
            .sea = ReadPoints(fleet, "sea")};
}

ModMap& BuildAntiAirMap(SceneObject& root, const AntiAirLayout& layout) {
    auto& map = root.Add<AntiAirMap>();
    map.gunship = AircraftTemplate(AircraftType::Gunship, layout);
    map.boat = AircraftTemplate(AircraftType::Boat, layout);
    map.airWaypoints = AddMarkers(root, layout.air);
    map.seaWaypoints = AddMarkers(root, layout.sea);
    // The upper end is one past the most: a count of [7, 8] is stored as {7, 9}.
    map._randomEnemyCount = {layout.fewest, layout.most + 1};
    map._enemyMax = layout.atOnce;
    // The damage reaches the enemies through this initializer; BuildAircraft does not set it.
    auto& initializer = root.Add<AntiAirEnemyInitializer>();
    initializer._baseDamage = layout.damage;
    map.EnemyInitializers = {initializer};
    return map;
}

} // namespace bw
