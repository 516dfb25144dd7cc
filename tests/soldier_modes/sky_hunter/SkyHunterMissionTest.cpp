/*
 * Stages helicopter missions around a tower written as a line of level data, and checks how
 * floors, glass, enemies and barrels steer the fight. StartTower builds the tower and gathers its
 * enemies; a test then lets the helicopter fly in, kills, taps or waits, and reads height, health,
 * sightings and broken windows. Much of what is checked depends on time, so the waits are chosen
 * to fall on either side of an expected change.
 */
#include "content/soldier_modes/sky_hunter/SkyHunterMaps.h"
#include "engine/physics/Collider.h"
#include "soldier_modes/framework/damage/TNT.h"
#include "soldier_modes/sky_hunter/BreakableWindow.h"
#include "soldier_modes/sky_hunter/SkyHunterDamageReceiver.h"
#include "soldier_modes/sky_hunter/SkyHunterEnemy.h"
#include "soldier_modes/sky_hunter/SkyHunterMap.h"
#include "soldier_modes/sky_hunter/SkyHunterModeController.h"
#include "support/StagedMissionTest.h"

namespace bw {
namespace {

constexpr float FlyInSeconds = 3.1F;

class SkyHunterMissionTest : public StagedMissionTest {
protected:
    /// Every enemy bullet hits, for 5.
    void StartTower(const std::string& floors) {
        // Each element of `floors` is one storey, from the bottom up, and {} is a storey with
        // nobody on it. The tower stands at z = 100 with its lowest fight at height 20, numbers
        // that the tests below count on.
        const DataNode file =
            ParseData("tower = { at = [0, 20, 100], damage = 5, hit_chance = 1 }\nfloor = [" + floors + "]");
        Start(SoldierType::SkyHunter, [layout = ReadSkyHunterMap(file)](SceneObject& root) {
            root.AddChild("Scenery");
            BuildSkyHunterMap(root, layout).GetEnemies();
        });
        // The tests pick enemies by index in the order in which `floors` names them, so they rely
        // on FindAll keeping that order.
        enemies = FindAll<SkyHunterEnemy>();
    }

    SkyHunterModeController& Mode() const { return mission->object.Require<SkyHunterModeController>(); }
    /// In the mission's space.
    Vec3 Helicopter() const { return Mode()._helicopterRoot->LocalPosition(); }
    static int Sightings() { return FindFirst<SkyHunterDamageReceiver>()->TotalEnemyInsightCount(); }
    void Kill(std::size_t enemy) const { enemies.at(enemy)->object.Require<EnemyHealth>().Execute(); }
    Vec3 ChestOf(std::size_t enemy) const { return enemies.at(enemy)->transform.Position() + Vec3(0, 4, 0); }

    static std::ptrdiff_t BrokenWindows() {
        return std::ranges::count_if(FindAll<BreakableWindow>(), [](const BreakableWindow* window) {
            // A broken window stays in the scene and merely loses its collider, so it is still
            // found and can be counted.
            return !window->object.Require<Collider>().IsEnabled();
        });
    }

    std::vector<SkyHunterEnemy*> enemies;
};

TEST_F(SkyHunterMissionTest, AFloorWhoseEnemiesDiedEarlyIsPassedOver) {
    StartTower("{ enemies = [{ at = [0, 0] }] }, { enemies = [{ at = [0, 0] }] }, {}, "
               "{ enemies = [{ at = [0, 0] }, { kind = 'Boss', at = [5, 5], health = 300 }] }");
    RunSeconds(FlyInSeconds);
    // Enemy 1 is the whole second floor. Enemy 3 is the boss of the fourth, who shares it with
    // enemy 2.
    Kill(1);
    Kill(3);
    RunSeconds(2.1F);
    // Enemy 0 still lives, so the deaths higher up must not move the helicopter from the first
    // floor.
    EXPECT_NEAR(Helicopter().y, 20, 0.01F);

    Kill(0);
    RunSeconds(3.5F);
    // One kill lifts it three storeys: the second floor is already dead, the third is empty, and
    // the fourth still has enemy 2.
    EXPECT_NEAR(Helicopter().y, 20 + 3 * StoreyHeight, 0.01F);
    // The boss, who died before his floor started, neither counts nor is withdrawn.
    EXPECT_EQ(Sightings(), 1);
    const int& wins = Count(mission->OnObjectiveAccomplished);
    Kill(2);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(Sightings(), 0);
}

TEST_F(SkyHunterMissionTest, GlassStopsBulletsUntilItsFloorStartsAndThenBreaksToLetThemThrough) {
    StartTower("{ enemies = [{ at = [0, -8] }] }, { enemies = [{ at = [0, -8] }] }");
    // Without circling, the helicopter stays on the side of the tower where both enemies stand, at
    // z = -8, and the taps keep a clear line to them.
    Mode()._helicopterRotateSpeedMax = Mode()._helicopterRotateSpeedMin = 0;
    const int& hitsBelow = Count(enemies[0]->object.Require<EnemyHealth>().OnDamageTaken);
    const int& hitsAbove = Count(enemies[1]->object.Require<EnemyHealth>().OnDamageTaken);
    RunSeconds(FlyInSeconds);
    // Enemy 1 is on the second floor, which has not started, so the glass in front of him must
    // hold and keep the bullet out.
    TapAt(ChestOf(1));
    RunSeconds(0.5F);
    EXPECT_EQ(BrokenWindows(), 0);
    EXPECT_EQ(hitsAbove, 0);

    // The same shot at the floor in play: one bullet both breaks the pane and goes on to hurt the
    // enemy behind it.
    TapAt(ChestOf(0));
    RunSeconds(0.5F);
    EXPECT_EQ(BrokenWindows(), 1);
    EXPECT_EQ(hitsBelow, 1);
}

TEST_F(SkyHunterMissionTest, AMiniGiantWhoSeesTheHelicopterPeeksAndShootsThroughTheGlass) {
    StartTower("{ enemies = [{ at = [0, 0], peek = [0, -4] }] }");
    Mode()._helicopterRotateSpeedMax = Mode()._helicopterRotateSpeedMin = 0;
    // The sighting has to fall between 0.7 and 1.4 seconds after the fly-in, and by then he has
    // walked from the middle to his peek position.
    RunSeconds(FlyInSeconds + 0.7F);
    EXPECT_EQ(Sightings(), 0);
    RunSeconds(0.7F);
    EXPECT_EQ(Sightings(), 1);
    EXPECT_THAT(enemies[0]->transform.LocalPosition(), IsNear(Vec3(0, 0, -4)));
    RunSeconds(2.2F);
    // One bullet of 5 out of 100, which also had to break the window on its way.
    EXPECT_EQ(Health(), 95);
    EXPECT_EQ(BrokenWindows(), 1);
}

TEST_F(SkyHunterMissionTest, ABarrelInSightSlowsTheHelicopterUntilItBlowsUp) {
    // The enemy is walled in, out of the blast's reach.
    StartTower("{ barrels = [[0, -10]], enemies = [{ at = [0, 9] }], partitions = [{ at = [0, 5], size = [26, 1] }, "
               "{ at = [-4, 9], size = [1, 8] }] }");
    RunSeconds(FlyInSeconds + 1.1F);
    EXPECT_EQ(Mode().HelicopterSpeed(), Mode()._helicopterRotateSpeedMin);
    FindFirst<TNT>()->TakeDamage({}, {}, 1);
    RunSeconds(1.3F);
    // With the enemy hidden behind the partitions, the barrel alone can account for the slow
    // flight, and its end brings back full speed.
    EXPECT_EQ(Sightings(), 0);
    EXPECT_EQ(Mode().HelicopterSpeed(), Mode()._helicopterRotateSpeedMax);
}

TEST_F(SkyHunterMissionTest, BothBossesFireBurstsOfSix) {
    for (const std::string kind : {"Boss", "MilitaryBoss"}) {
        StartTower("{ roof = true, enemies = [{ kind = '" + kind + "', at = [0, 0], health = 300 }] }");
        RunSeconds(FlyInSeconds + 3);
        EXPECT_EQ(Health(), 100) << kind;
        RunSeconds(3);
        // Six hits of 5 take 30 from 100. The full health three seconds earlier shows that the
        // whole burst falls within this last wait.
        EXPECT_EQ(Health(), 70) << kind;
    }
}

TEST_F(SkyHunterMissionTest, AfterwardsTheHelicopterCirclesBackTheShorterWayAndStops) {
    StartTower("{ roof = true, enemies = [{ at = [0, 0] }] }");
    RunSeconds(FlyInSeconds + 1.5F);
    Kill(0);
    RunSeconds(3);
    // The tower's centre is at z = 100, so this is the point straight in front of it, at the same
    // height. Three seconds suffice for the short way round, and the tolerance allows for where
    // the helicopter comes to rest.
    EXPECT_THAT(Helicopter(), IsNear(Vec3(0, 20, 100 - Mode()._farFromCenter), 2.1F));
}

} // namespace

} // namespace bw
