/*
 * Checks two editor tools that rearrange transforms, one flattening a hierarchy and one placing an
 * object by time. Both are called directly, so no frames need to run.
 */
#include "devtools/editor/TransformTools.h"

#include "support/WorldTest.h"

namespace bw {
namespace {

using TransformToolsTest = WorldTest;

TEST_F(TransformToolsTest, ResettingAParentFlattensItAndLeavesAllBelowInPlace) {
    SceneObject& parent = NewObject().AddChild("Parent", {5, 1, 2}, {0, 90, 0});
    parent.transform.SetLocalScale(2);
    SceneObject& child = parent.AddChild("Child", {0, 0, 1});
    Transform& grandchild = child.AddChild("Grandchild", {0, 3, 0}).transform;

    parent.Add<ParentTransformReset>().ResetTransform();
    EXPECT_THAT(parent.transform.TransformPoint({1, 2, 3}), IsNear(Vec3(1, 2, 3)));
    // The grandchild has moved up to be a direct child of the parent, beside its former parent.
    EXPECT_THAT(parent.transform.Children(), testing::ElementsAre(&child.transform, &grandchild));
    EXPECT_THAT(child.transform.Position(), IsNear(Vec3(7, 1, 2)));
    // Rotation and scale are kept as well: the grandchild stands at (7, 7, 2), and its forward
    // axis still reaches 2 along x.
    EXPECT_THAT(grandchild.TransformPoint(Axis::Forward), IsNear(Vec3(9, 7, 2)));
}

TEST_F(TransformToolsTest, ThePositionerMovesOnlyAlongTheTrack) {
    auto& tool = NewObject().Add<TimeBasedPositoner>();
    tool.a = tool.object.AddChild("A", {1, 1, 10}).transform;
    tool.b = tool.object.AddChild("B", {3, 4, 5}).transform;
    tool.time = 2;
    tool.Position();
    // Time 2 adds 100 to the z of a, giving 110, while b keeps its own x and y.
    EXPECT_THAT(tool.b->Position(), IsNear(Vec3(3, 4, 110)));
}

} // namespace
} // namespace bw
