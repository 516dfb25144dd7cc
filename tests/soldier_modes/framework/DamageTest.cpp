/*
 * Follows damage from a shot or blast to its results: health shares, a single death, the health
 * bar, the ragdoll, chained barrels and collapsing buildings. Each test sets its own figures or
 * barrels over a shared flat ground, hurts them by ray or by direct call, then runs time where the
 * result needs it. Listeners and counters are attached before the damage, as they see only what is
 * raised afterwards.
 */
#include "content/art/figure/Figure.h"
#include "content/soldier_modes/framework/Breakables.h"
#include "content/soldier_modes/framework/Combatants.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiImage.h"
#include "soldier_modes/framework/damage/BuildingPart.h"
#include "soldier_modes/framework/damage/EnemyExplodeDamageReceiver.h"
#include "soldier_modes/framework/damage/EnemyHealth.h"
#include "soldier_modes/framework/damage/EnemyRagdoll.h"
#include "soldier_modes/framework/damage/TNT.h"
#include "soldier_modes/framework/hud/EnemyHealthBar.h"
#include "support/GameTest.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class DamageTest : public GameTest {
protected:
    DamageTest() {
        LoadLevel([](SceneObject& root) { root.AddChild("Ground", {0, -1, 0}).Add<BoxCollider>(Vec3(400, 2, 400)); });
    }

    // The figure is built inside the callback, so an optional carries it out; the dereference
    // relies on Instantiate having run the callback before it returns. The returned copy still
    // leads to the live components, which is why tests can change them through a const figure.
    static EnemyFigure Enemy(Vec3 at, const EnemyOptions& options = {}) {
        std::optional<EnemyFigure> figure;
        Instantiate([&](SceneObject& root) { figure.emplace(BuildEnemy(root, options)); }, at);
        return *figure;
    }

    static TNT& Barrel(Vec3 at) {
        return Instantiate([](SceneObject& root) -> TNT& { return DressBarrel(root.Add<TNT>()); }, at);
    }

    /// A level shot along +z, at the height of a chest. False if it meets nothing that it can hurt.
    static bool Shoot(float damage) {
        // Only the limbs layer is tested, so the ray passes whatever lies on others. It runs along
        // x = 0, and a figure set to one side is missed.
        const auto hit = Physics::Raycast({{0, 3, -20}, Axis::Forward}, {.mask = MissionMasks::Limbs});
        auto* target = hit ? hit->collider->object.Get<IDamageable>() : nullptr;
        if (target) {
            target->TakeDamage(hit->point, Axis::Forward, damage);
        }
        return target != nullptr;
    }

    // The tests use the head's height to tell a standing figure (above 3) from a fallen one (below
    // 2).
    static Vec3 Head(const EnemyFigure& enemy) { return enemy.rig.joints[FigureJoint::Head]->Position(); }
};

TEST_F(DamageTest, HealthReportsEveryHitAndDiesOnce) {
    auto& health = NewObject().Add<EnemyHealth>(100.0F);
    std::vector<float> shares;
    health.OnDamageTaken.Subscribe(&owner, [&](float share) { shares.push_back(share); });
    const int& deaths = Count(health.OnEnemyDie);
    std::vector<bool> kills;
    // From 100 health the hits leave 70, 40 and -10, hence shares of 0.7, 0.4 and -0.1: the share
    // isn't clamped at zero. The fourth hit finds the health dead, so it reports nothing and
    // returns false.
    for (const float damage : {30.0F, 30.0F, 50.0F, 50.0F}) {
        kills.push_back(health.TakeDamage(damage));
    }
    // Killing what is already dead must not raise a second death.
    health.Execute();
    EXPECT_THAT(shares, ElementsAre(FloatEq(0.7F), FloatEq(0.4F), FloatEq(-0.1F)));
    EXPECT_THAT(kills, ElementsAre(false, false, true, false));
    EXPECT_EQ(deaths, 1);
}

TEST_F(DamageTest, TheKillingShotFellsAFigureWhichThenLetsShotsPass) {
    const EnemyFigure enemy = Enemy({});
    const SceneObject& bar = *enemy.healthBar._healthBarParent;
    RunFrames(2);
    enemy.ragdoll.CommandoOnlyInvincible();
    // The shot still counts as landing on an invincible figure, but costs no health and shows no
    // bar. The 0.4 read after the next shot confirms it: 100 - 60 = 40.
    ASSERT_TRUE(Shoot(100));
    EXPECT_FALSE(bar.ActiveSelf());

    enemy.ragdoll.EnableRagdollHit();
    ASSERT_TRUE(Shoot(60));
    // Moves the figure after the bar has appeared, to show that the bar follows it to z = 4.
    enemy.rig.transform.Translate({0, 0, 4});
    RunSeconds(0.5F);
    EXPECT_TRUE(bar.ActiveSelf());
    EXPECT_FLOAT_EQ(enemy.healthBar._healthBar->fillAmount, 0.4F);
    EXPECT_FLOAT_EQ(bar.transform.Position().z, 4);
    EXPECT_GT(Head(enemy).y, 3);

    ASSERT_TRUE(Shoot(60));
    EXPECT_FALSE(bar.ActiveSelf());
    // Checked with no time run since the kill: the limbs must stop taking shots at once, not when
    // the body has settled.
    EXPECT_FALSE(Shoot(60));
    RunSeconds(3);
    // Above 0 means the body has not sunk through the ground, below 2 that it has fallen.
    EXPECT_THAT(Head(enemy).y, testing::AllOf(testing::Gt(0), testing::Lt(2)));
    // The figure stood at z = 4, so its head lies more than 2 further along the shot's direction.
    EXPECT_GT(Head(enemy).z, 6);
}

TEST_F(DamageTest, NoBarShowsForADriverOrHangsWhereAnEnemyVanished) {
    const EnemyFigure driver = Enemy({});
    driver.healthBar._hideAlways = true;
    driver.health.TakeDamage(10);
    EXPECT_FALSE(driver.healthBar._healthBarParent->ActiveSelf());

    const EnemyFigure runner = Enemy({10, 0, 0});
    runner.health.TakeDamage(10);
    // The hit has just called for the bar, so hiding the figure must take the bar down too.
    runner.rig.object.SetActive(false);
    EXPECT_FALSE(runner.healthBar._healthBarParent->ActiveSelf());
}

// Spaced 10 apart, so the blast passes along a chain: the first barrel sets off the second, only
// the second kills the near figure, and the far one is out of reach of both.
TEST_F(DamageTest, BarrelsGoOffOnceEachADelayApartAndKillWhatIsNear) {
    TNT& first = Barrel({});
    TNT& second = Barrel({10, 0, 0});
    const EnemyFigure near = Enemy({20, 0, 0});
    const EnemyFigure far = Enemy({30, 0, 0});
    const int& firstBlasts = Count(first.OnExploded);
    const int& secondBlasts = Count(second.OnExploded);

    ASSERT_TRUE(Shoot(1));
    // A second hit on a barrel already set off, which must not give a second explosion.
    first.TakeDamage({}, {}, 1);
    // One and a half delays fall between the two explosions. Taking the wait from the barrel's own
    // delay keeps it there if that delay is tuned.
    RunSeconds(first._areaDamageDelay * 1.5F);
    EXPECT_EQ(std::pair(firstBlasts, secondBlasts), std::pair(1, 0));
    EXPECT_FALSE(near.health.IsDead());
    RunSeconds(1);
    EXPECT_EQ(std::pair(firstBlasts, secondBlasts), std::pair(1, 1));
    EXPECT_TRUE(near.health.IsDead());
    EXPECT_FALSE(far.health.IsDead());
    // The first barrel stood at the origin, so a piece's distance from there shows how far it was
    // thrown.
    for (const Rigidbody* piece : first.object.GetAllInChildren<Rigidbody>()) {
        EXPECT_GT(glm::length(piece->transform.Position()), 4);
    }
}

TEST_F(DamageTest, ADeathByBlastCarriesTheFirstBlastThatReached) {
    // The figure returned here is a temporary, but the receiver belongs to the scene object and
    // outlives it.
    auto& receiver = Enemy({}).rig.object.Require<EnemyExplodeDamageReceiver>();
    std::vector<float> forces;
    receiver.OnExploded.Subscribe(&owner, [&](Vec3, Vec3, float force, float) { forces.push_back(force); });
    // Against 100 health, hits of 60 leave 40, then -20, so the second one kills. The force
    // differs per hit to show which one is reported: the first, and only once.
    for (const float force : {1.0F, 2.0F, 3.0F}) {
        receiver.TakeDamage({}, {}, 60, force, 0);
    }
    EXPECT_THAT(forces, ElementsAre(1));
}

TEST_F(DamageTest, AnEnemyDiesWhenTheChunkUnderItIsBlownAway) {
    const SceneObject& building = AddChunkBuilding(NewObject(), {.at = {}, .chunks = {3, 1, 1}, .color = {}});
    const EnemyFigure left = Enemy({-5, 5, 0}, {.canFall = true});
    const EnemyFigure right = Enemy({5, 5, 0}, {.canFall = true});
    // Gives both figures time to settle on their chunks before one is removed.
    RunSeconds(0.5F);
    // The first part found is the chunk under the left figure. Both figures may fall, so the right
    // one lives only because its own chunk stays.
    building.GetInChildren<BuildingPart>()->TakeDamage({0, 8, 0}, {}, 1, 25, 0);
    RunSeconds(1);
    EXPECT_TRUE(left.health.IsDead());
    EXPECT_FALSE(right.health.IsDead());
}

} // namespace
} // namespace bw
