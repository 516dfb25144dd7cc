/*
 * Puts one patrol soldier on an empty map and follows him through patrol, alert, fire and death.
 * Place builds him from a plan and orders and starts him against a player object; OnBulletContact
 * then serves as the alert. What he does is read from his position and from the damage events, so
 * the speeds, distances and delays are chosen to make the moments of arrival easy to work out.
 */
#include "content/soldier_modes/enemies/PatrolSoldier.h"

#include "content/soldier_modes/enemies/Patrols.h"
#include "engine/storage/DataNode.h"
#include "soldier_modes/enemies/PatrolEnemyInitializer.h"
#include "soldier_modes/enemies/SniperEnemyBullet.h"
#include "soldier_modes/enemies/SniperEnemyController.h"
#include "soldier_modes/framework/aiming/SniperControllerGlobalEvents.h"
#include "support/GameTest.h"

namespace bw {
namespace {

using Events = SniperControllerGlobalEvents;

constexpr Vec3 Start{0, 0, 70};
/// A hit takes a second to arrive.
constexpr PatrolGun SureGun{.delay = 2, .hitChance = 1, .bulletSpeed = 70};

class PatrolSoldierTest : public GameTest {
protected:
    void Place(const PatrolSoldierPlan& plan, const PatrolOrders& orders = {}) {
        Ref<PatrolEnemyInitializer> initializer;
        LoadLevel([&](SceneObject& map) {
            soldier = BuildPatrolSoldier(map.AddChild("Enemy", Start), plan);
            // The orders need the soldier, so he is built first. The initializer is kept to start
            // him once the level is loaded.
            initializer = AddPatrolOrders(map, *soldier, orders);
        });
        initializer->StartEnemy(NewObject("Player").transform);
        // With zero stats the damage is the one given in the orders, as the 7 per hit in the first
        // test shows.
        initializer->SetEnemyStats(0, 0);
    }

    float DistanceTo(Vec3 point) const { return glm::distance(soldier->transform.Position(), point); }

    Ref<SniperEnemyController> soldier;
    // Counts from the start of the test and is not reset by Place.
    const int& hits = Count(Events::OnPlayerTakeDamage);
};

TEST_F(PatrolSoldierTest, GoesRoundItsRouteUntilAlertedThenRunsToItsPostAndFires) {
    constexpr Vec3 Corner{11, 0, 70};
    constexpr Vec3 Post{0, 0, 60};
    Place({.gun = SureGun, .moveSpeed = 10}, {.route = {Corner, Start}, .wait = 1, .alert = Post, .damage = 7});
    // A leg of 11 at speed 10 takes 1.1 s and the wait 1 s, so he stands at his stops at about 1.1
    // to 2.1, 3.2 to 4.2 and 5.3 to 6.3 s. The looks at 1.5, 3.45 and 5.4 s fall inside these
    // spans.
    for (const Vec3& stop : {Corner, Start, Corner}) {
        RunSeconds(1.5F);
        EXPECT_LE(DistanceTo(stop), 1);
        RunSeconds(0.45F);
    }
    EXPECT_EQ(hits, 0);

    float damage = 0;
    Events::OnPlayerTakeDamage.Subscribe(&owner, [&](Vec3, float amount) { damage += amount; });
    Events::OnBulletContact();
    // A repeated alert must not start a second round of fire: the 14 below is two hits of 7.
    Events::OnBulletContact();
    RunSeconds(5);
    EXPECT_LE(DistanceTo(Post), 1);
    EXPECT_EQ(damage, 14);
}

TEST_F(PatrolSoldierTest, ALongFrameDoesNotCarryItPastItsDestination) {
    constexpr Vec3 Goal{14, 0, 70};
    Place({.moveSpeed = 40}, {.route = {Goal}});
    for (int i = 0; i < 20; ++i) {
        // At speed 40 a step of 0.1 s covers 4, so plain steps would go from 12 to 16 and miss the
        // goal at 14 by more than the 1 allowed.
        world.Step(0.1F);
    }
    EXPECT_LE(DistanceTo(Goal), 1);
}

TEST_F(PatrolSoldierTest, AHitLandsAfterItsFlightEvenOnceTheShooterIsDead) {
    Place({.gun = SureGun});
    const int& deaths = Count(soldier->OnControllerDisabled);
    Events::OnBulletContact();
    // He dies right after the alert, with his first shot already on its way. It covers 70 at speed
    // 70, so it lands between the two looks, at about 1 s.
    soldier->object.Require<EnemyHealth>().Execute();
    RunSeconds(0.85F);
    EXPECT_EQ(hits, 0);
    RunSeconds(0.3F);
    EXPECT_EQ(hits, 1);

    // A dead soldier takes no notice of a new alert, and his death is reported once.
    Events::OnBulletContact();
    RunSeconds(5);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(deaths, 1);
}

TEST_F(PatrolSoldierTest, AMissDoesNoHarmAndIsGoneAfterThreeSeconds) {
    // The delay of 60 s keeps a second bullet from appearing while the first is watched.
    Place({.gun = {.delay = 60, .hitChance = 0}});
    Events::OnBulletContact();
    RunSeconds(2.9F);
    EXPECT_NE(FindFirst<SniperEnemyBullet>(), nullptr);
    RunSeconds(0.2F);
    EXPECT_EQ(FindFirst<SniperEnemyBullet>(), nullptr);
    EXPECT_EQ(hits, 0);
}

TEST_F(PatrolSoldierTest, ADriverIgnoresTheAlert) {
    Place({.gun = SureGun, .isDriver = true});
    Events::OnBulletContact();
    // Another soldier with this gun would have landed a hit after about 1 s.
    RunSeconds(3);
    EXPECT_EQ(hits, 0);
}

TEST_F(PatrolSoldierTest, AKiterFiresTwoToFiveShotsAtEachStopOrABurstOfSix) {
    for (const bool isBursting : {false, true}) {
        Place({.gun = {.delay = 0.1F, .hitChance = 1, .bulletSpeed = 700},
               .moveSpeed = 10,
               .kitePoints = {{-10, 0, 70}, {10, 0, 70}},
               .isBursting = isBursting});
        std::vector<int> volleys;
        // Each round has its own listener, because the callback refers to this round's volleys.
        Object listener;
        Events::OnPlayerTakeDamage.Subscribe(&listener, [&, lastX = 0.0F](Vec3 from, float) mutable {
            // A shot from a new x opens a new volley. Neither stop lies at x = 0, the starting
            // value, so the first shot opens one too.
            if (std::exchange(lastX, from.x) != from.x) {
                volleys.push_back(0);
            }
            ++volleys.back();
        });
        Events::OnBulletContact();
        RunSeconds(20);
        // The last volley may have been cut short by the end of the run.
        volleys.pop_back();
        EXPECT_GE(volleys.size(), 4);
        EXPECT_THAT(volleys,
                    testing::Each(testing::AllOf(testing::Ge(isBursting ? 6 : 2), testing::Le(isBursting ? 6 : 5))));
        // Twice the speed of 10 in his plan.
        EXPECT_EQ(soldier->_moveSpeed, 20);
    }
}

TEST_F(PatrolSoldierTest, BrokenEntriesAreRefusedByKey) {
    const std::pair<std::string, std::string> cases[] = {
        {"route = []", "route"},     {"kite = []", "kite"},
        {"burst = true", "kite"},    {"on_building = true, alert = [0, 0, 0]", "on_building"},
        {"kind = 'dragon'", "kind"}, {"hitchance = 1", "hitchance"},
    };
    // Apart from the keys under test the entry is complete, and the error must name the key at
    // fault. A burst without kite points is blamed on the absent kite key.
    for (const auto& [keys, blamed] : cases) {
        const DataNode file = ParseData("enemy = [{ at = [0, 0, 9], " + keys + " }]");
        EXPECT_THAT([&] { ReadPatrols(file); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(blamed))) << keys;
    }
}

} // namespace
} // namespace bw
