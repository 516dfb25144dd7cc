/*
 * Plays the anti-air mission against small fleets that hang still, so that aiming and hits can be
 * worked out in advance. StartFleet turns a map text into a running mission; after that a test
 * either pushes finger events through the pointer or calls the gun directly. Enemies need some
 * time to appear, which is why tests run a while before they look one up.
 */
#include "content/soldier_modes/anti_air/AntiAirMaps.h"
#include "soldier_modes/anti_air/Aircraft.h"
#include "soldier_modes/anti_air/AntiAirBullet.h"
#include "soldier_modes/anti_air/AntiAirController.h"
#include "soldier_modes/anti_air/AntiAirMap.h"
#include "soldier_modes/framework/mission/ModPools.h"
#include "support/StagedMissionTest.h"

#include <fmt/format.h>

namespace bw {
namespace {

/// Every enemy hangs still at the one waypoint, straight ahead of the sight unless `x` says otherwise.
std::string Fleet(int count, float x = 0) {
    // Both ends of the count are the same number, which leaves nothing to chance, and air and sea
    // share one waypoint. The sea entry has to stay last, because BrokenDataIsRefused cuts the
    // text off at that word.
    return fmt::format(R"([fleet]
        count = [{0}, {0}]
        at_once = 2
        damage = 1
        pause = 1
        speed = 0
        air = [[{1}, 14, 90]]
        sea = [[{1}, 14, 90]])",
                       count, x);
}

class AntiAirMissionTest : public StagedMissionTest {
protected:
    void StartFleet(const std::string& text) {
        Start(SoldierType::AntiAir,
              [layout = ReadAntiAirMap(ParseData(text))](SceneObject& root) { BuildAntiAirMap(root, layout); });
    }

    AntiAirController& Gun() const { return mission->object.Require<AntiAirController>(); }
    static void Touch(Pointer::Action action, Vec2 pixel = {}) { Use<Pointer>().Push(action, pixel); }

    // The pool also holds the gun's own bullets and particle effects, so both are left out, as are
    // the inactive objects.
    int ShownEnemyBullets() const {
        return static_cast<int>(std::ranges::count_if(Gun().objectPool->transform.Children(), [](Transform* each) {
            return each->object.ActiveSelf() && !each->object.Get<AntiAirBullet>() &&
                   !each->object.Get<ParticleSystem>();
        }));
    }
};

TEST_F(AntiAirMissionTest, NoDragTurnsTheGunBeyondItsLimits) {
    StartFleet(Fleet(1));
    Touch(Pointer::Action::Press);
    RunFrames();
    // The first drag runs far past one corner and the second back past the other. The yaw stays
    // between -140 and -40, which is 50 to either side of -90, and the pitch between -25 and 30.
    for (const auto& [finger, forward] : {std::pair{Vec2(2500, 2500), Euler(-25, -40, 0) * Axis::Forward},
                                          std::pair{Vec2(0, 0), Euler(30, -140, 0) * Axis::Forward}}) {
        Touch(Pointer::Action::Move, finger);
        RunFrames();
        EXPECT_THAT(Gun().root->Forward(), IsNear(forward));
    }
}

TEST_F(AntiAirMissionTest, FiresOnlyWhileTheFingerIsDownAndTheSightIsOnAnEnemy) {
    StartFleet(Fleet(1, 30));
    Touch(Pointer::Action::Press);
    RunSeconds(3);
    const Aircraft& enemy = *FindFirst<Aircraft>();
    EXPECT_FALSE(Gun().enemyHealthBar->ActiveSelf());

    Touch(Pointer::Action::Release);
    // The enemy hangs 30 to the side at a distance of 90, so it stands about 18 degrees off. The
    // bar now appears though no finger is down.
    Gun().root->SetLocalEulerAngles({0, 18, 0});
    RunSeconds(1);
    EXPECT_TRUE(Gun().enemyHealthBar->ActiveSelf());
    EXPECT_EQ(enemy.HealthPercentage(), 1);

    // A touch of a single frame lets off one shot, which takes a tenth of the health; the second
    // after it is for the flight.
    Touch(Pointer::Action::Press);
    RunFrames();
    Touch(Pointer::Action::Release);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(enemy.HealthPercentage(), 0.9F);
}

TEST_F(AntiAirMissionTest, TheReloadWaitsForATryWithAnEmptyMagazine) {
    StartFleet(Fleet(1));
    RunSeconds(1.5F);
    Aircraft& enemy = *FindFirst<Aircraft>();
    // Weak hits keep the enemy alive through a whole magazine. The shots are fired directly,
    // without finger or sight.
    Gun().damage = 1;
    const auto fire = [&] {
        Gun().Fire(*enemy.childTransform, enemy);
        RunSeconds(0.2F);
    };
    for (int i = 0; i < mission->CurrentLevelStat.magazineSize; ++i) {
        fire();
    }
    // Long enough for the last bullets to land before hits are counted, and for a reload to finish
    // if one had started by itself.
    RunSeconds(3);
    const int& hits = Count(enemy.object.Require<EnemyHealth>().OnDamageTaken);
    // The first try on the empty magazine starts the reload and the second falls into it, so
    // neither may hit.
    fire();
    fire();
    RunSeconds(mission->CurrentLevelStat.reloadSpeed);
    EXPECT_EQ(hits, 0);
    fire();
    RunSeconds(1);
    // One call of Fire lands two hits.
    EXPECT_EQ(hits, 2);
}

TEST_F(AntiAirMissionTest, TheGunStandsDownWhenTheGateHandsBackToTheRun) {
    StartFleet(Fleet(1));
    RunSeconds(2);
    const Aircraft& enemy = *FindFirst<Aircraft>();
    Gun().Damage(Health());
    RunSeconds(1);
    EXPECT_TRUE(Gun()._canvasRoot->ActiveSelf()) << "a failure alone changes nothing";

    mission->OnAfterObjectiveAccomplished();
    // The finger goes down on an enemy straight ahead, which would draw fire if the gun were still
    // in service.
    Touch(Pointer::Action::Press);
    RunSeconds(1);
    EXPECT_EQ(enemy.HealthPercentage(), 1);
    EXPECT_FALSE(Gun()._canvasRoot->ActiveSelf());
}

TEST_F(AntiAirMissionTest, NoMoreThanTheLimitFightAtOnce) {
    StartFleet(Fleet(4));
    // The two that have not appeared yet still count as left.
    RunSeconds(9);
    EXPECT_EQ(EnemiesLeft(), 4);
    ASSERT_EQ(FindAll<Aircraft>().size(), 2U);
    FindFirst<Aircraft>()->object.Require<EnemyHealth>().Execute();
    RunFrames(2);
    EXPECT_EQ(EnemiesLeft(), 3);
    EXPECT_EQ(FindAll<Aircraft>().size(), 2U);
}

TEST_F(AntiAirMissionTest, ADestroyedEnemyLeavesNoBulletsHangingInTheAir) {
    StartFleet(Fleet(1));
    for (int i = 0; i < 400 && ShownEnemyBullets() < 2; ++i) {
        RunFrames();
    }
    ASSERT_EQ(ShownEnemyBullets(), 2);
    FindFirst<Aircraft>()->object.Require<EnemyHealth>().Execute();
    // No frame runs in between, so the bullets must vanish within the kill itself.
    EXPECT_EQ(ShownEnemyBullets(), 0);
}

TEST_F(AntiAirMissionTest, BrokenDataIsRefused) {
    const std::string noSea = Fleet(1).substr(0, Fleet(1).find("sea"));
    EXPECT_THROW(ReadAntiAirMap(ParseData(noSea)), DataError);

    StartFleet(Fleet(1));
    auto& map = mission->SpawnedModMap->object.Require<AntiAirMap>();
    map.EnemyInitializers.clear();
    EXPECT_THROW(map.Init(Gun()), GameError);

    Instantiate([](SceneObject& root) {
        SoldierOf(SoldierType::AntiAir).soldierModeController(root);
        root.Require<AntiAirController>().rightShootSlots.pop_back();
    });
    // A missing shoot slot is logged and does not throw. The exchange empties the log as it reads
    // it.
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr("barrel")));
}

} // namespace

} // namespace bw
