/*
 * Fires one shell per test at a building, at a wall or into empty air, and measures the blast by
 * the health that enemies placed around the impact have left. The witnesses have so much health
 * that they survive and show exactly how much harm reached them and whether it came twice.
 */
#include "soldier_modes/tank/TankBullet.h"

#include "content/soldier_modes/framework/Breakables.h"
#include "content/soldier_modes/framework/Combatants.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "soldier_modes/framework/aiming/SniperControllerGlobalEvents.h"
#include "soldier_modes/framework/damage/EnemyHealth.h"
#include "support/GameTest.h"

namespace bw {
namespace {

constexpr float Speed = 100;

/// The shell does 10 damage within 8 units, and meets whatever has its front at z = 45.
class TankBulletTest : public GameTest {
protected:
    static TankBullet& Fire() {
        auto& shell = NewObject().Add<TankBullet>();
        shell.transform.SetPosition({0, 3, 0});
        shell.FireBullet(10, Axis::Forward, Speed, 8, 20);
        return shell;
    }

    /// Reads as the share of its 2000 health that an enemy there has left.
    void AddWitness(SceneObject& root, Vec3 at, float& health) {
        // The share is written when damage is taken and not before, so a witness who was never
        // hurt keeps the initial 1.
        BuildEnemy(root.AddChild("Enemy", at), {.health = 2000})
            .health.OnDamageTaken.Subscribe(&owner, [&health](float share) { health = share; });
    }

    const int& alerts = Count(SniperControllerGlobalEvents::OnBulletContact);
    float beside = 1;
    float above = 1;

    void AddWitnesses(SceneObject& root) {
        // The shell bursts near (0, 3, 45). This witness is about 4.6 units from there, within the
        // blast's 8, while the one above is about 12 away and can be hurt only by what happens to
        // the building.
        AddWitness(root, {4, 2, 43}, beside);
        AddWitness(root, {0, 15, 46}, above);
    }
};

TEST_F(TankBulletTest, BringsABuildingDownAndCrushesWhoeverIsAboveButHurtsNobodyTwice) {
    Ref<SceneObject> building;
    LoadLevel([&](SceneObject& root) {
        root.AddChild("Ground", {0, -1, 50}).Add<BoxCollider>(Vec3(400, 2, 400));
        building = AddChunkBuilding(root, {.at = {0, 0, 50}, .chunks = {2, 3, 2}});
        AddWitnesses(root);
    });
    Fire();
    RunSeconds(0.5F);
    // One blast of 10 out of 2000 leaves 0.995; a second one would leave 0.99. Whoever stood above
    // loses half to the collapse instead.
    EXPECT_FLOAT_EQ(beside, 0.995F);
    EXPECT_FLOAT_EQ(above, 0.5F);
    EXPECT_EQ(alerts, 1);

    RunSeconds(12);
    const std::vector<Rigidbody*> rubble = building->GetAllInChildren<Rigidbody>();
    // The building has 2 x 3 x 2 = 12 chunks: some must be gone, some must remain, and those must
    // have come to rest.
    EXPECT_THAT(rubble.size(), testing::AllOf(testing::Gt(2), testing::Lt(12)));
    for (const Rigidbody* chunk : rubble) {
        EXPECT_TRUE(chunk->IsSleeping());
    }
}

TEST_F(TankBulletTest, DoesNotReachUpwardsFromAWallThatCannotFall) {
    LoadLevel([&](SceneObject& root) {
        // Two units thick around z = 46, so its front is at 45 like the building's and the blast
        // happens in the same place.
        root.AddChild("Wall", {0, 0, 46}).Add<BoxCollider>(Vec3(20, 20, 2));
        AddWitnesses(root);
    });
    Fire();
    RunSeconds(0.5F);
    EXPECT_FLOAT_EQ(beside, 0.995F);
    EXPECT_EQ(above, 1);
}

TEST_F(TankBulletTest, OneThatMeetsNothingBurstsInTheAirAndAlertsNobody) {
    LoadLevel([&](SceneObject& root) { AddWitness(root, {5, 0, Speed}, beside); });
    const TankBullet& shell = Fire();
    RunSeconds(0.7F);
    EXPECT_EQ(beside, 1);
    RunSeconds(0.2F);
    EXPECT_LT(beside, 1);
    EXPECT_FALSE(shell.object.ActiveSelf());
    EXPECT_EQ(alerts, 0);
}

} // namespace
} // namespace bw
