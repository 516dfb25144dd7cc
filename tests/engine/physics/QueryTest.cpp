/*
 * Asks the physics world what rays, moving spheres and overlap tests meet. Colliders are placed
 * with known positions, turns and scales, so that hit points, normals and distances can be
 * computed beforehand. Layers, triggers, disabled colliders and the order of results are covered
 * too, and so are flat sectors on a turning wheel.
 */
#include "PhysicsFixture.h"
#include "engine/physics/Collider2D.h"

namespace bw {
namespace {

using QueryTest = PhysicsFixture;
using testing::ElementsAre;

// The first four points are a flat square, which also serves as the sheet. The next two raise one
// edge to make the slope, and the last lies inside the hull, where it must not change the shape.
const std::vector<Vec3> Wedge{{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {-1, 2, 1}, {1, 2, 1}, {0, 0.5F, 0.5F}};

TEST_F(QueryTest, EveryShapeIsMetWhereItsTransformPutsIt) {
    const Vec3 at(3, 0, 2000);
    const float slant = std::sqrt(0.5F);
    struct Case {
        Collider& collider;
        Vec3 euler;
        float top;
        Vec3 normal;
    };
    // The expected tops include the scale of 2 set below. The box, pitched by -90 degrees, has its
    // z axis pointing up: offset 1 plus half of 6 is 4, doubled to 8. The capsule lies on its
    // side, so its radius of 0.5 counts, giving 1. The wedge's slope is 1 high at its middle,
    // giving 2.
    const Case cases[] = {
        {Place<BoxCollider>("box", at, Vec3(2, 4, 6), Vec3(0, 0, 1)), {-90, 0, 0}, 8, Axis::Up},
        {Place<SphereCollider>("sphere", at, 1.5F), {}, 3, Axis::Up},
        {Place<CapsuleCollider>("capsule", at, 0.5F, 4.0F), {0, 0, 90}, 1, Axis::Up},
        {Place<MeshCollider>("wedge", at, Wedge), {}, 2, {0, slant, -slant}},
        {Place<MeshCollider>("sheet", at, std::span(Wedge).first(4)), {}, 0.02F, Axis::Up},
    };
    Layer layer = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.collider.object.name);
        // All the shapes stand in the same place, so each gets a layer of its own and the queries
        // are masked to it.
        test.collider.object.SetLayer(++layer);
        test.collider.transform.SetEulerAngles(test.euler);
        test.collider.transform.SetLocalScale(2);
        // The direction is not of unit length, yet the distance reported must still work as a
        // limit in world units further down.
        const Ray down{at + Vec3(0, 50, 0), {0, -3, 0}};
        const Vec3 top = at + Vec3(0, test.top, 0);

        const auto hit = Physics::Raycast(down, {MaskOf(layer)});
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, IsNear(top, 0.005F));
        EXPECT_THAT(hit->normal, IsNear(test.normal));
        EXPECT_THAT(test.collider.ClosestPoint(top + test.normal * 5.0F), IsNear(top, 0.005F));
        // The ball starts 9 away along the normal and stops when its surface touches, half a unit
        // early: 9 - 0.5 = 8.5.
        const auto rolled = Physics::SphereCast({top + test.normal * 9.0F, -test.normal}, 0.5F, {MaskOf(layer)});
        ASSERT_TRUE(rolled);
        EXPECT_NEAR(rolled->distance, 8.5F, 0.005F);

        EXPECT_FALSE(Physics::Raycast(down, {MaskOf(layer), hit->distance - 0.1F}));
        EXPECT_FALSE(Physics::Raycast({top - Vec3(0, 0.01F, 0), -Axis::Up}, {MaskOf(layer)})) << "from inside";
        test.collider.transform.Translate({9, 0, 0});
        EXPECT_FALSE(Physics::Raycast(down, {MaskOf(layer)})) << "after moving away";
    }
}

TEST_F(QueryTest, ResultsComeNearestFirstAndRespectTheFilter) {
    auto& far = Place<BoxCollider>("far", {0, 0, 9});
    auto& trigger = Place<SphereCollider>("trigger", {0, 0, 3}).SetTrigger(true);
    auto& limb =
        NewObject("body").Add<Rigidbody>(Rigidbody::Kinematic).object.AddChild("limb", {0, 0, 6}).Add<BoxCollider>();
    Place<BoxCollider>("off", {0, 0, 1}).SetEnabled(false);
    // The centre is about 0.64 from the ray, more than the radius of 0.5, while the box around the
    // ball reaches across the ray. A test of bounds alone would report it.
    Place<SphereCollider>("box met, ball missed", {0.45F, 0.45F, 20});

    std::vector<Collider*> met;
    for (const RaycastHit& hit : Physics::RaycastAll({})) {
        met.push_back(hit.collider);
    }
    EXPECT_THAT(met, ElementsAre(&trigger, &limb, &far));
    EXPECT_EQ(Physics::Raycast({}, {.includeTriggers = false})->HitObject().name, "body");
    // The sphere reaches from z = 3.6 to 10.4. The trigger ends at 3.5 and is just missed.
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 7}, 3.4F), ElementsAre(&limb, &far));
}

TEST_F(QueryTest, TheNeedleFindsTheSliceUnderItAsTheWheelTurns) {
    SceneObject& wheel = NewObject();
    wheel.transform.SetPosition({500, 900, 0});
    for (int i = 0; i < 8; ++i) {
        wheel.AddChild(std::to_string(i), {}, {0, 0, 45.0F * i}).Add<Collider2D>(Collider2D::Sector(400, 45));
    }
    wheel.transform.SetEulerAngles({0, 0, -112.49F});
    // The needle is 350 above the hub, within the slices' radius of 400. The second circle is 401
    // away with a radius of 0.2, so it lies just outside the rim.
    EXPECT_EQ(Collider2D::OverlapCircle({500, 1250}, 0.2F)->object.name, "2");
    EXPECT_EQ(Collider2D::OverlapCircle({500, 1301}, 0.2F), nullptr);
}

} // namespace
} // namespace bw
