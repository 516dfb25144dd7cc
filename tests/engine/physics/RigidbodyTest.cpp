/*
 * Lets rigid bodies fall, fly, collide and hang from joints, and checks where they end up and how
 * they move on the way. Bodies are often created kinematic, so that they hold still while the
 * scene is set up, and are released together. Velocities can be read right after a push, whereas
 * resting places, sleep and joint limits need the world to run for some seconds.
 */
#include "PhysicsFixture.h"
#include "engine/physics/RagdollJoint.h"

namespace bw {
namespace {

class RigidbodyTest : public PhysicsFixture {
protected:
    static Rigidbody& Weightless(Vec3 position) {
        auto& body = Place<BoxCollider>("crate", position, Vec3(2)).object.Add<Rigidbody>();
        body.useGravity = false;
        return body;
    }

    // One unit thick and centred at -0.5, so its surface is at height 0, from which the resting
    // heights are judged.
    Collider& ground = Place<BoxCollider>("ground", {0, -0.5F, 0}, Vec3(400, 1, 400));
};

TEST_F(RigidbodyTest, BlownUpDebrisLandsSleepsAndFallsWhenItsSupportGoes) {
    const std::vector<Vec3> pyramid{{-1, -1, -1}, {1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {0, 1, 0}};
    std::vector<Rigidbody*> pieces;
    for (SceneObject* piece :
         {&Place<BoxCollider>("box", {2, 1, 0}, Vec3(2)).object,
          &Place<SphereCollider>("ball", {-2, 1, 0}, 1.0F).object,
          &Place<MeshCollider>("hull", {0, 1, 2}, pyramid).object,
          &Place<BoxCollider>("shard from on high", {0, 90, 9}, Vec3(1, 0.1F, 1)).object,
          &NewObject("compound").AddChild("part", {0, 1, -2}).Add<BoxCollider>().transform.Parent()->object}) {
        pieces.push_back(&piece->Add<Rigidbody>(Rigidbody::Kinematic));
    }
    // Still kinematic, the pieces stay where they were put, even the shard at height 90.
    RunSeconds(0.2F);
    for (Rigidbody* piece : pieces) {
        piece->SetKinematic(false);
        piece->AddExplosionForce(15, {}, 10, 5, ForceMode::Impulse);
    }
    RunSeconds(7);
    for (const Rigidbody* piece : pieces) {
        SCOPED_TRACE(piece->object.name);
        EXPECT_TRUE(piece->IsSleeping());
        // Below 0 a piece would have sunk through the ground. The largest, a cube of side 2, rests
        // with its centre at 1, which leaves 0.1 to spare.
        EXPECT_GT(piece->CenterOfMass().y, 0);
        EXPECT_LT(piece->CenterOfMass().y, 1.1F);
        // Four of the pieces start about 2 from the blast, so this shows they were really thrown.
        // The shard starts far off already.
        EXPECT_GT(glm::length(piece->CenterOfMass()), 4);
    }

    Destroy(ground.object);
    RunSeconds(1);
    for (const Rigidbody* piece : pieces) {
        EXPECT_LT(piece->CenterOfMass().y, -5) << piece->object.name;
    }
    RunSeconds(6);
    EXPECT_TRUE(pieces[0]->IsSleeping()) << "what falls out of the world must not keep the simulation going";
}

TEST_F(RigidbodyTest, ForcesFollowTheirModeAndExplosionsFadeWithDistance) {
    Rigidbody& body = Weightless({6, 9, 0});
    body.mass = 2;
    // Reads the velocity and resets it, so that the next push is measured from rest.
    const auto gained = [&] {
        const Vec3 velocity = body.Velocity();
        body.SetVelocity({});
        return velocity;
    };
    body.AddForce({100, 0, 0});
    body.AddForce({0, 4, 0}, ForceMode::Impulse);
    body.AddForce({0, 0, 3}, ForceMode::VelocityChange);
    // With a mass of 2, the force of 100 over a step of 0.02 seconds gives 1, the impulse of 4
    // gives 2, and the velocity change ignores the mass and gives 3.
    EXPECT_THAT(gained(), IsNear(Vec3(1, 2, 3)));
    // The near face of the crate is 5 from the blast, half the radius, so half of 20 remains: 10 /
    // 2 = 5 units of speed. The direction is taken from 8 below the blast, (6, 8) / 10, which
    // makes (3, 4).
    body.AddExplosionForce(20, {0, 9, 0}, 10, 8, ForceMode::Impulse);
    EXPECT_THAT(gained(), IsNear(Vec3(3, 4, 0)));
    // A radius of 4 falls short of the face at 5, so nothing happens. A radius of 0 below means no
    // limit and no fading, giving 20 / 2 = 10.
    body.AddExplosionForce(20, {0, 9, 0}, 4, 0, ForceMode::Impulse);
    EXPECT_THAT(gained(), IsNear(Vec3()));
    body.AddExplosionForce(20, {0, 9, 0}, 0, 0, ForceMode::Impulse);
    EXPECT_THAT(gained(), IsNear(Vec3(10, 0, 0)));

    Rigidbody& top = Weightless({20, 9, 0});
    top.AddForceAtPosition({0, 0, 1}, {20, 10, 0}, ForceMode::Impulse);
    RunSeconds(0.3F);
    EXPECT_GT(top.transform.Up().z, 0.1F) << "a push above the middle tips it forward";
}

TEST_F(RigidbodyTest, MotionIsEvenFromFrameToFrameAndYieldsToTheTransform) {
    struct Shell final : Component {
        void FixedUpdate() override {
            // Steps of 0.02 seconds make this 30 units a second, the same speed as the solid body,
            // or 0.5 per frame at 60 frames a second. Steps and frames do not line up, so even
            // motion on screen needs positions between steps.
            object.Require<Rigidbody>().MovePosition(transform.Position() + Vec3(0, 0, 0.6F));
        }
    };
    Rigidbody& solid = Weightless({0, 9, 0});
    solid.SetVelocity({0, 0, 30});
    Transform* movers[] = {&solid.transform,
                           &NewObject().Add<Rigidbody>(Rigidbody::Kinematic).object.Add<Shell>().transform};
    RunFrames(3);
    for (Transform* mover : movers) {
        for (int frame = 0; frame < 12; ++frame) {
            const float before = mover->Position().z;
            RunFrames();
            EXPECT_NEAR(mover->Position().z - before, 0.5F, 1e-3F);
        }
        // A position set by hand must win over the simulated one. The tolerance leaves room for
        // the motion that carries on from there.
        mover->SetPosition({50, 9, 0});
        RunFrames(2);
        EXPECT_THAT(mover->Position(), IsNear(Vec3(50, 9, 0.6F), 0.7F));
    }
}

TEST_F(RigidbodyTest, ALimpLegStaysJoinedAndItsKneeBendsOnlyOneWay) {
    SceneObject& figure = NewObject();
    figure.transform.SetPosition({0, 30, 0});
    figure.transform.SetEulerAngles({0, 70, 0});
    figure.transform.SetLocalScale(2);
    const auto limb = [](SceneObject& object) -> Rigidbody& {
        // The capsule hangs down from the joint's pivot, so the shin at -1 begins where the thigh
        // ends.
        object.Add<CapsuleCollider>(0.2F, 1.0F, Vec3(0, -0.5F, 0));
        return object.Add<Rigidbody>(Rigidbody::Kinematic);
    };
    Rigidbody& thigh = limb(figure.AddChild("thigh"));
    Rigidbody& shin = limb(thigh.object.AddChild("shin", {0, -1, 0}));
    shin.object.Add<RagdollJoint>(thigh, Vec3(0, 0, 0), Vec3(120, 0, 0));
    // The leg is posed while both parts are kinematic, within the joint's range of 0 to 120
    // degrees, and then let go.
    shin.transform.SetLocalEulerAngles({20, 0, 0});
    shin.SetKinematic(false);
    thigh.SetKinematic(false);
    shin.AddForceAtPosition(figure.transform.Forward() * -6.0F, shin.transform.TransformPoint({0, -1, 0}),
                            ForceMode::VelocityChange);

    float deepestBend = 0;
    for (int frame = 0; frame < 360; ++frame) {
        RunFrames();
        // The shin is a child of the thigh, so its local rotation is the bend of the knee. The
        // limits checked allow 20 degrees of give on either side of the joint's range.
        const float bend = SignedAngle(Axis::Up, shin.transform.LocalRotation() * Axis::Up, Axis::Right);
        deepestBend = std::max(deepestBend, bend);
        ASSERT_THAT(bend, testing::AllOf(testing::Gt(-20), testing::Lt(140)));
        ASSERT_THAT(shin.transform.LocalPosition(), IsNear(Vec3(0, -1, 0), 0.4F));
    }
    EXPECT_GT(deepestBend, 60);
    EXPECT_TRUE(shin.IsSleeping());
    EXPECT_NEAR(thigh.CenterOfMass().y, 0.5F, 0.5F);
    // Frames must still run once one side of the joint is gone; getting through them is the whole
    // check.
    Destroy(shin.object);
    RunFrames(3);
}

} // namespace
} // namespace bw
