/*
 * Checks how the three pools hand out their objects. Each test builds a pool from a template and
 * then reads the order from the names of the objects served. ObjectPool and ParticlePool are asked
 * by index, whereas BulletPool takes bullets back and builds more when it runs dry.
 */
#include "core/pools/BulletPool.h"
#include "core/pools/ObjectPool.h"
#include "core/pools/ParticlePool.h"
#include "engine/particles/ParticleSystem.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

class PoolsTest : public WorldTest {
protected:
    /// Names its objects "A", "B", "C" ...
    Template<> lettered = [this](SceneObject& root) { root.name = std::string(1, nextLetter++); };
    // Read only when an object is built, so it does not matter that the template is declared
    // first. A "D" means that a fourth object was made.
    char nextLetter = 'A';
};

TEST_F(PoolsTest, ObjectsAreHandedOutInTurn) {
    Instantiate([&](SceneObject& root) { root.Add<ObjectPool>().pools[0] = {lettered, 3}; });
    ObjectPool& pool = *ObjectPool::Instance();
    EXPECT_FALSE(pool.transform.Child(0).object.ActiveSelf());
    std::string served;
    for (int i = 0; i < 4; ++i) {
        const SceneObject& object = *pool.GetPooledObject(0);
        // Objects wait inactive and must be active when served, otherwise a "?" spoils the
        // expected string. The fourth request gets A again although nobody gave it back.
        served += object.ActiveSelf() ? object.name : "?";
    }
    EXPECT_EQ(served, "ABCA");
    // Only index 0 was filled. Any other, even a negative one, yields null.
    for (const int indexWithoutObjects : {-1, 1, 2}) {
        EXPECT_EQ(pool.GetPooledObject(indexWithoutObjects), nullptr);
    }
}

TEST_F(PoolsTest, AnEffectPlaysWhereItIsAskedFor) {
    const auto effect = [](SceneObject& root) { root.Add<ParticleSystem>(); };
    Instantiate([&](SceneObject& root) { root.Add<ParticlePool>().pools[0] = {effect, 2}; });
    const ParticleSystem& played = *ParticlePool::Instance()->GetPooledObjectAtPosition(0, {1, 2, 3});
    EXPECT_TRUE(played.IsAlive());
    EXPECT_THAT(played.transform.Position(), IsNear(Vec3(1, 2, 3)));
    EXPECT_EQ(ParticlePool::Instance()->GetPooledObjectAtPosition(9, {}), nullptr);
}

TEST_F(PoolsTest, ReturnedBulletsQueueUpAndADryPoolGrows) {
    Instantiate([&](SceneObject& root) { root.Add<BulletPool>().pool = {lettered, 3}; });
    BulletPool& pool = *BulletPool::Instance();
    std::string served;
    // A returned bullet goes to the back of the queue, so ten rounds serve A, B and C in turn and
    // end with A.
    for (int i = 0; i < 10; ++i) {
        SceneObject& bullet = pool.GetPooledBullet();
        served += bullet.name;
        pool.AddToPool(bullet);
    }
    // Nothing is returned now. B, C and A empty the queue, and the fourth request has to build D.
    for (int i = 0; i < 4; ++i) {
        served += pool.GetPooledBullet().name;
    }
    EXPECT_EQ(served, "ABCABCABCABCAD");
}

} // namespace

} // namespace bw
