/*
 * Runs patrol vehicles, described by short data strings, through patrol, alert, loss of the driver
 * and destruction. Place loads a level from such a string and starts its initializers against a
 * player at the origin; the tests then raise the global OnBulletContact event, or damage a part
 * directly, and step simulated time. Outcomes are read from positions, health and event counters.
 * The moments at which the tests look are tied to the routes and times in the strings, so changing
 * one means changing the other.
 */
#include "content/soldier_modes/enemies/Patrols.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/DataNode.h"
#include "soldier_modes/enemies/EnemyHelicopterController.h"
#include "soldier_modes/enemies/EnemyOffRoadController.h"
#include "soldier_modes/enemies/EnemyTankController.h"
#include "soldier_modes/enemies/PatrolEnemyInitializer.h"
#include "soldier_modes/enemies/SniperEnemyController.h"
#include "soldier_modes/framework/aiming/SniperControllerGlobalEvents.h"
#include "soldier_modes/framework/damage/EnemyExplodeDamageReceiver.h"
#include "support/GameTest.h"

namespace bw {
namespace {

using Events = SniperControllerGlobalEvents;

// The alert point doubles as the place where the pilotless helicopter is expected to break up. A
// hit_chance of 1 keeps luck out of the hit counts.
constexpr std::string_view Helicopter = R"(kind = "helicopter"
    at = [0, 30, 80]
    hover = 10
    route = [[20, 20, 60], [-20, 20, 60], [0, 25, 40]]
    alert = [30, 4, 90]
    hit_chance = 1)";
constexpr std::string_view Car = R"(kind = "car"
    at = [0, 0, 60]
    route = [[30, 0, 80], [0, 0, 100], [-30, 0, 80]]
    lap = 8
    riders = 2
    alert = [10, 0, 40]
    hit_chance = 1)";
// Health of 200 is twice the default Blast, so one blast must leave the tank working and a second
// must wreck it.
constexpr std::string_view Tank = R"(kind = "tank"
    at = [0, 0, 80]
    route = [[13, 0, 80], [0, 0, 80]]
    wait = 2
    alert = [30, 0, 80]
    health = 200
    damage = 9
    hit_chance = 1)";

// Adds the array header that the entries leave out, so an entry holds the keys of exactly one
// enemy. Bad data throws from here, before a level is loaded.
Patrols Parse(std::string_view entry) {
    return ReadPatrols(ParseData("[[enemy]]\n" + std::string(entry)));
}

class PatrolVehiclesTest : public GameTest {
protected:
    /// The player stands at the origin.
    template <class Vehicle>
    Vehicle& Place(std::string_view entry) {
        LoadLevel([&](SceneObject& map) {
            // The box is 4 high and centred at -2, which puts its top at y = 0, the height of the
            // car and tank routes.
            map.AddChild("Ground", {0, -2, 0}).Add<BoxCollider>(Vec3(600, 4, 600));
            AddPatrols(map, Parse(entry));
        });
        Transform& player = NewObject("Player").transform;
        for (PatrolEnemyInitializer* initializer : FindAll<PatrolEnemyInitializer>()) {
            initializer->StartEnemy(player);
            initializer->SetEnemyStats(0, 0);
        }
        // The entry's kind has to produce a Vehicle, because the search result is dereferenced
        // directly.
        return *FindFirst<Vehicle>();
    }

    // Centred on the target's own position, so distance plays no part. The target's object itself
    // must carry an IAreaDamageable.
    static void Blast(const Component& target, float damage = 100) {
        target.object.Require<IAreaDamageable>().TakeDamage(target.transform.Position(), {}, damage, 20, 0);
    }
    static bool IsDead(const Component& enemy) { return enemy.object.Require<EnemyHealth>().IsDead(); }

    // A reference to a running count, not a snapshot: it is bound when the fixture is built,
    // before any enemy exists, and can be read again after each step of time.
    const int& hits = Count(Events::OnPlayerTakeDamage);
};

TEST_F(PatrolVehiclesTest, AnAlertedHelicopterLapsItsShootPositionsFacingThePlayerWithoutDrifting) {
    const auto& helicopter = Place<EnemyHelicopterController>(Helicopter);
    const Vec3 start = helicopter.transform.Position();
    const Quat blades = helicopter._propellerMain->LocalRotation();
    RunFrames(122);
    EXPECT_GT(glm::distance(helicopter.transform.Position(), start), 5);
    EXPECT_GT(Angle(helicopter._propellerMain->LocalRotation(), blades), 30);

    Events::OnBulletContact();
    RunSeconds(3);
    // The flight to the first shoot position must pass without a hit on the player.
    EXPECT_EQ(hits, 0);
    // The check comes before each 10-second run, so it falls 3, 13, 23 and 33 seconds after the
    // alert, each time at the first route point. An error that grew with every lap would leave the
    // tolerance of 2.
    for (int lap = 0; lap < 4; ++lap) {
        EXPECT_THAT(helicopter.transform.Position(), IsNear(Vec3(20, 20, 60), 2));
        RunSeconds(10);
    }
    // With the player at the origin, the negated position is the direction from the helicopter to
    // the player.
    EXPECT_LT(Angle(helicopter.transform.Forward(), -helicopter.transform.Position()), 1);
    EXPECT_GT(hits, 40);
}

TEST_F(PatrolVehiclesTest, WithoutItsPilotAHelicopterStopsFiringAndBreaksUpAtItsCrashPoint) {
    auto& helicopter = Place<EnemyHelicopterController>(Helicopter);
    const int& reports = Count(helicopter.OnControllerDisabled);
    const int& pilotDeaths = Count(helicopter._driverHealth->OnEnemyDie);
    // The pilot dies before the alert, so the helicopter has no chance to open fire first.
    helicopter._driverHealth->TakeDamage(100);
    Events::OnBulletContact();
    RunSeconds(1.9F);
    EXPECT_EQ(reports, 0);

    RunSeconds(4);
    EXPECT_EQ(reports, 1);
    // OnEnemyDie is expected twice from the one pilot, so a listener has to cope with a repeat.
    EXPECT_EQ(pilotDeaths, 2);
    EXPECT_EQ(hits, 0);
    EXPECT_THAT(helicopter.transform.Position(), IsNear(Vec3(30, 4, 90)));
    EXPECT_TRUE(IsDead(helicopter));
}

TEST_F(PatrolVehiclesTest, ABlastWrecksAHelicopterOnTheSpotAndItsPiecesComeToRest) {
    auto& helicopter = Place<EnemyHelicopterController>(Helicopter);
    const int& reports = Count(helicopter.OnControllerDisabled);
    const Vec3 spot = helicopter.transform.Position();
    Blast(helicopter);
    // No time has run since the blast, so the report and the pilot's death must both happen within
    // the TakeDamage call.
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(helicopter._driverHealth->IsDead());

    RunSeconds(12);
    // Only the pieces fall; the root has to stay exactly where it was hit.
    EXPECT_EQ(helicopter.transform.Position(), spot);
    for (const Ref<Rigidbody>& piece : helicopter._helicopterParts) {
        EXPECT_TRUE(piece->IsSleeping()) << piece->object.name;
        // The helicopter started at a height of 30, so a piece below 6 has really come down and
        // isn't asleep in the air.
        EXPECT_LT(piece->CenterOfMass().y, 6);
    }
}

TEST_F(PatrolVehiclesTest, ACarLapsUntilAlertedThenParksAndABlastKillsAllAboard) {
    auto& car = Place<EnemyOffRoadController>(Car);
    const int& reports = Count(car.OnControllerDisabled);
    // At 8 seconds a lap, 12 seconds make one and a half laps. The start and the three route
    // points form a loop of four equal sides, so half a lap from (0, 0, 60) is the opposite
    // corner, (0, 0, 100).
    RunSeconds(12);
    EXPECT_THAT(car.transform.Position(), IsNear(Vec3(0, 0, 100), 1));
    Events::OnBulletContact();
    RunSeconds(3.1F);
    EXPECT_THAT(car.transform.Position(), IsNear(Vec3(10, 0, 40)));
    // A parked car must also stop the tween on its tyres, or they would go on turning on the spot.
    EXPECT_FALSE(IsTweening(*car._tires.front()));
    EXPECT_GT(hits, 0);

    Blast(car);
    EXPECT_GT(reports, 0);
    EXPECT_TRUE(std::ranges::all_of(car._attachedEnemies, [](const auto& rider) { return IsDead(*rider); }));
}

TEST_F(PatrolVehiclesTest, WithoutItsDriverACarStaysPutWhileItsRidersFightOnAndCanBeBlasted) {
    auto& car = Place<EnemyOffRoadController>(Car);
    const int& reports = Count(car.OnControllerDisabled);
    const auto& riderBody = car._attachedEnemies.back()->object.Require<Collider>();
    RunSeconds(1);
    // While the car patrols, a rider's own collider is off; it has to be on again by the time the
    // rider fights, which the last check covers.
    EXPECT_FALSE(riderBody.IsEnabled());

    car._driverHealth->TakeDamage(100);
    Events::OnBulletContact();
    // Taken after the alert but before time runs, so any move the alert causes would show as a
    // difference.
    const Vec3 spot = car.transform.Position();
    RunSeconds(4);
    // The driver's death accounts for the car's single report, although its riders go on hitting
    // the player.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(car.transform.Position(), spot);
    EXPECT_GT(hits, 0);
    EXPECT_TRUE(riderBody.IsEnabled());
}

TEST_F(PatrolVehiclesTest, ATankScansThenAimsOnItsWayToItsPostAndFiresUntilBlastsWreckIt) {
    auto& tank = Place<EnemyTankController>(Tank);
    const int& reports = Count(tank.OnControllerDisabled);
    RunSeconds(3.45F);
    EXPECT_NEAR(tank._tankHead->LocalEulerAngles().y, 60, 1);

    Events::OnBulletContact();
    RunSeconds(2);
    // Checked while the tank is still driving: the head must point at the player at the origin,
    // whichever way the hull faces.
    EXPECT_LT(Angle(tank._tankHead->Forward(), -tank._tankHead->Position()), 1);
    RunSeconds(4);
    EXPECT_THAT(tank.transform.Position(), IsNear(Vec3(30, 0, 80), 1));
    EXPECT_EQ(hits, 1);
    // Place passed zeros to SetEnemyStats, so the entry's own damage has to survive that call.
    EXPECT_EQ(tank.Damage, 9);

    // Takes health from 200 to 100, so nothing may be reported yet; the next blast uses up the
    // rest.
    Blast(tank);
    EXPECT_EQ(reports, 0);
    Blast(tank);
    RunSeconds(5);
    EXPECT_EQ(reports, 1);
    // Still the one hit from before the blasts: the wreck must not have fired during the 5
    // seconds.
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(tank.object.Require<Collider>().IsEnabled());
    EXPECT_FALSE(tank._tankParts.front()->IsKinematic());
    EXPECT_EQ(tank._destructionBlendShapes.front()->GetBlendShapeWeight(0), 100);
}

TEST_F(PatrolVehiclesTest, BrokenVehiclesAreRefusedAtLoad) {
    // In turn: a helicopter with a route but no alert, one with an alert but no route, a tank
    // whose route is empty, and a car with riders but no route. Each gets a position first, so a
    // missing one can't be the cause of the error.
    for (const std::string entry :
         {"kind = 'helicopter'\nroute = [[0, 9, 0]]", "kind = 'helicopter'\nalert = [0, 0, 0]",
          "kind = 'tank'\nroute = []", "kind = 'car'\nriders = 3"}) {
        EXPECT_THROW(Parse("at = [0, 0, 0]\n" + entry), DataError) << entry;
    }
}

} // namespace

} // namespace bw
