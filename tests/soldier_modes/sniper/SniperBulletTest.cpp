/*
 * Fires sniper bullets straight ahead from a fixed point and checks what stops them and when the
 * contact event is raised. Each test loads a level, fires, and steps frames or seconds to either
 * side of the expected contact.
 */
#include "soldier_modes/sniper/SniperBullet.h"

#include "content/soldier_modes/framework/Combatants.h"
#include "engine/physics/Collider.h"
#include "soldier_modes/framework/aiming/SniperControllerGlobalEvents.h"
#include "soldier_modes/framework/damage/EnemyHealth.h"
#include "support/GameTest.h"

namespace bw {
namespace {

class SniperBulletTest : public GameTest {
protected:
    static SniperBullet& Fire(float speed) {
        auto& bullet = NewObject().Add<SniperBullet>();
        bullet.transform.SetPosition({0, 3, 0});
        bullet.FireBullet(speed, Axis::Forward, 100);
        return bullet;
    }

    // Refers to a counter that goes on growing, so it is read afresh at each check and adds up
    // over all bullets of a test.
    const int& alerts = Count(SniperControllerGlobalEvents::OnBulletContact);
};

TEST_F(SniperBulletTest, PassesWallsAndCorpsesToTheNearestLivingEnemy) {
    Ref<EnemyHealth> far;
    Ref<EnemyHealth> near;
    LoadLevel([&](SceneObject& root) {
        far = BuildEnemy(root.AddChild("Far", {0, 0, 80})).health;
        near = BuildEnemy(root.AddChild("Near", {0, 0, 40})).health;
        root.AddChild("Wall", {0, 0, 20}).Add<BoxCollider>(Vec3(20, 20, 1));
    });
    const SniperBullet& bullet = Fire(10);
    RunFrames(2);
    // No alert yet, though a wall stands at z = 20: a wall is no contact for this bullet.
    EXPECT_EQ(alerts, 0);
    RunFrames(3);
    EXPECT_TRUE(near->IsDead());
    EXPECT_FALSE(far->IsDead());
    EXPECT_FALSE(bullet.object.ActiveSelf());

    // The nearer enemy is now a corpse at z = 40, in the line of fire, and the second bullet must
    // pass it to reach z = 80.
    Fire(100);
    RunFrames(2);
    EXPECT_TRUE(far->IsDead());
    EXPECT_EQ(alerts, 2);
}

TEST_F(SniperBulletTest, AMissAlertsWhenItHasFlownItsRange) {
    LoadLevel();
    const SniperBullet& bullet = Fire(750);
    RunSeconds(0.9F);
    EXPECT_EQ(alerts, 0);
    RunSeconds(0.2F);
    EXPECT_EQ(alerts, 1);
    EXPECT_FALSE(bullet.object.ActiveSelf());
}

} // namespace
} // namespace bw
