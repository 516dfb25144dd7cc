/*
 * Fixes the conventions for rotations and checks that world and local poses stay consistent
 * through parenting, with expected values worked out by hand.
 */
#include "support/WorldTest.h"

namespace bw {
namespace {

using TransformTest = WorldTest;

TEST_F(TransformTest, PositivePitchLooksDownPositiveYawTurnsRightAndAnglesReadBack) {
    EXPECT_THAT(Euler(90, 0, 0) * Axis::Forward, IsNear(-Axis::Up));
    EXPECT_THAT(Euler(0, 90, 0) * Axis::Forward, IsNear(Axis::Right));
    // Angles read back within one full turn, so -30 becomes 330 and -100 becomes 260.
    EXPECT_THAT(EulerAngles(Euler(-30, -100, 20)), IsNear(Vec3(330, 260, 20)));
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so this reading gets a wider
    // tolerance.
    EXPECT_THAT(EulerAngles(Euler(90, 40, 0)), IsNear(Vec3(90, 40, 0), 0.05F));
    EXPECT_THAT(EulerAngles(LookRotation({1, -1, 0})), IsNear(Vec3(45, 90, 0)));
}

TEST_F(TransformTest, ChildrenFollowTheirParentAndReparentingKeepsTheWorldPose) {
    Transform& parent = NewObject().transform;
    Transform& child = parent.object.AddChild("Child", {0, 0, 1}).transform;
    EXPECT_THAT(child.Position(), IsNear(Vec3(0, 0, 1)));
    parent.SetPosition({10, 0, 0});
    EXPECT_THAT(child.Position(), IsNear(Vec3(10, 0, 1)));

    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(2);
    // The local offset (0, 0, 1) is doubled and turned to the right, which adds (2, 0, 0) to the
    // parent's position.
    EXPECT_THAT(child.Position(), IsNear(Vec3(12, 0, 0)));
    child.SetPosition({10, 4, 0});
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 2, 0)));

    // Without a parent, the local values must take over its scale and turn for the world pose to
    // stay.
    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(10, 4, 0)));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2)));
    EXPECT_THAT(child.Forward(), IsNear(Axis::Right));
}

} // namespace
} // namespace bw
