/*
 * Checks which trigger entries are reported, to whom and how often. Listeners write each entry
 * down as text, and Step runs a single physics step and hands over what was written, so a test can
 * tell exactly in which step an entry was heard. The cases go from one slow limb to fast bullets,
 * sudden jumps and a crowd compared with a brute-force search.
 */
#include "PhysicsFixture.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listener final : Component {
    explicit Listener(std::function<void(Collider&)> action) : onEnter(std::move(action)) {}
    void OnTriggerEnter(Collider& other) override { onEnter(other); }
    std::function<void(Collider&)> onEnter;
};

class TriggerTest : public PhysicsFixture {
protected:
    void Record(SceneObject& object) {
        // An entry reads "listener<other": the object that heard it, then the object whose
        // collider came in.
        object.Add<Listener>(
            [this, &object](Collider& other) { heard.push_back(object.name + "<" + other.object.name); });
    }
    /// Runs one physics step, and returns what was heard in it.
    std::vector<std::string> Step() {
        // The world is stepped directly, not by frames, since a frame need not contain exactly one
        // physics step.
        world.Step(Time::FixedDelta());
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(TriggerTest, BothSidesHearOfEachEntryOnce) {
    auto& gate = Place<BoxCollider>("gate", {}, Vec3(4)).SetTrigger(true);
    SceneObject& body = NewObject("body").Add<Rigidbody>(Rigidbody::Kinematic).object;
    auto& limb = body.AddChild("limb", {0, 0, -5}).Add<CapsuleCollider>(0.5F, 2.0F);
    // It reaches to z = -5.4 and the limb to -5.5, so the two overlap from the start. They belong
    // to the same body, and the first step must stay silent.
    body.AddChild("own trigger", {0, 0, -5.6F}).Add<SphereCollider>(0.2F).SetTrigger(true);
    Record(gate.object);
    Record(body);
    Record(limb.object);
    const auto moveTo = [&](float z) {
        limb.transform.SetPosition({0, 0, z});
        return Step();
    };
    // One entry is heard three times: by the gate, by the limb, and by the body that the limb
    // belongs to, though the body has no collider on its own object.
    const auto everyone = ElementsAre("gate<limb", "limb<gate", "body<gate");

    EXPECT_THAT(Step(), IsEmpty());
    EXPECT_THAT(moveTo(-2), everyone);
    EXPECT_THAT(Step(), IsEmpty());
    EXPECT_THAT(moveTo(1), IsEmpty());
    // Changing the layer while inside is not a new entry, whereas switching the collider off and
    // on again, further down, is one even with no step in between.
    limb.object.SetLayer(3);
    EXPECT_THAT(Step(), IsEmpty());
    EXPECT_THAT(moveTo(4), IsEmpty());
    EXPECT_THAT(moveTo(1), everyone);
    limb.SetEnabled(false);
    limb.SetEnabled(true);
    EXPECT_THAT(Step(), everyone);
}

TEST_F(TriggerTest, AFastBulletHitsOnlyTheFirstThinThingInItsWay) {
    // The listener ends the bullet from inside the callback, once by switching it off and once by
    // destroying it. After that the far plate must hear nothing, even within the same step.
    const std::function<void(SceneObject&)> endings[] = {[](SceneObject& bullet) { bullet.SetActive(false); },
                                                         [](SceneObject& bullet) { Destroy(bullet); }};
    // The far plate is created first, so the right answer cannot come from the order of creation.
    Record(Place<BoxCollider>("far", {0, 0, 9}, Vec3(4, 4, 0.05F)).object);
    Record(Place<BoxCollider>("near", {0, 0, 6}, Vec3(4, 4, 0.05F)).object);
    for (const auto& end : endings) {
        SceneObject& bullet = Place<BoxCollider>("bullet", {}, Vec3(0.2F)).SetTrigger(true).object;
        bullet.Add<Listener>([&](Collider&) { end(bullet); });
        // At a mass of 1, a step of 0.02 seconds would carry the bullet 18 units, past both thin
        // plates at once. They can be found only by looking along the way.
        bullet.Add<Rigidbody>().AddForce({0, 0, 900}, ForceMode::Impulse);
        EXPECT_THAT(Step(), ElementsAre("near<bullet"));
    }
}

TEST_F(TriggerTest, AColliderThatIsPutSomewhereMeetsNothingOnTheWay) {
    Record(Place<BoxCollider>("wall", {}).object);
    auto& bullet = Place<SphereCollider>("bullet", {0, 0, -5}).SetTrigger(true);
    // Moved across the wall before its first step, the bullet has no earlier position to sweep
    // from.
    bullet.transform.SetPosition({0, 0, 5});
    EXPECT_THAT(Step(), IsEmpty()) << "just enabled";
    bullet.transform.SetPosition({0, 0, -5});
    bullet.NotifyTeleported();
    EXPECT_THAT(Step(), IsEmpty()) << "teleported";
    // No teleport is announced here; the length of the jump alone has to rule out a sweep through
    // the wall.
    bullet.transform.SetPosition({0, 0, 500});
    EXPECT_THAT(Step(), IsEmpty()) << "a long jump";
}

TEST_F(TriggerTest, ACrowdReportsExactlyThePairsThatOverlapOnLayersThatMeet) {
    // Layer 1 now meets layer 0 alone, not even itself.
    Physics::SetLayerMeets(1, MaskOf(0));
    Rng rng;
    std::vector<Collider*> balls;
    for (int i = 0; i < 400; ++i) {
        Collider& ball = Place<SphereCollider>(std::to_string(i), rng.InsideUnitSphere() * Vec3(15, 1, 40));
        // Even balls go on layer 0 and odd ones on 0, 1 or 2. Every fifth ball is solid, so the
        // crowd also has pairs without a trigger, which must not be reported.
        ball.SetTrigger(i % 5 != 0).object.SetLayer(i % 2 == 0 ? 0 : i % 3);
        Record(ball.object);
        balls.push_back(&ball);
    }
    std::vector<std::string> expected;
    // Ordered pairs are compared, so an overlap is expected twice, once from either side. Balls
    // touch when their centres are within two radii of 0.5 plus the skin.
    for (const Collider* a : balls) {
        for (const Collider* b : balls) {
            const auto [low, high] = std::minmax({a->object.GetLayer(), b->object.GetLayer()});
            const bool layersMeet = low == 0 || (low != 1 && high != 1);
            if (a != b && layersMeet && (a->IsTrigger() || b->IsTrigger()) &&
                glm::distance(a->transform.Position(), b->transform.Position()) <= 1 + ConvexShape::Skin) {
                expected.push_back(a->object.name + "<" + b->object.name);
            }
        }
    }
    // Guards against a crowd so sparse that the comparison below would prove little.
    ASSERT_GT(expected.size(), 50U);
    EXPECT_THAT(Step(), testing::UnorderedElementsAreArray(expected));
}

} // namespace
} // namespace bw
