/*
 * Checks curves, gradients and paths against values that can be worked out by hand. Curves and
 * gradients are evaluated at, between and beyond their keys. Paths are asked for points and
 * directions by distance travelled, first on a bare path and then through a component that builds
 * its path from the transforms of other objects.
 */
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/scene/PathComponent.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

TEST(AnimationCurve, PassesThroughItsKeysWithoutOvershooting) {
    // The keys are deliberately out of order, and the steep rise to 9 followed by a gentle one to
    // 10 is where a smooth curve would tend to overshoot.
    const AnimationCurve curve{{1, 10}, {0, 0}, {0.1F, 9}};
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1F), 9);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 10);
    for (int i = 0; i < 100; ++i) {
        EXPECT_LE(curve.Evaluate(i * 0.01F), curve.Evaluate((i + 1) * 0.01F)) << i;
    }
    // Two keys make a straight line: 2 + (6 - 2) * 0.25 = 3.
    EXPECT_FLOAT_EQ((AnimationCurve{{0, 2}, {1, 6}}.Evaluate(0.25F)), 3);
}

TEST(Gradient, BlendsBetweenNeighbouringKeys) {
    const Gradient gradient{{1, {0, 0, 1, 0}}, {0.25F, {1, 0, 0, 1}}, {0.5F, {0, 1, 0, 1}}};
    EXPECT_EQ(gradient.Evaluate(0), (Color{1, 0, 0, 1}));
    // 0.75 is half way between the green key at 0.5 and the transparent blue one at 1, so alpha is
    // blended to a half along with the colours.
    EXPECT_EQ(gradient.Evaluate(0.75F), (Color{0, 0.5F, 0.5F, 0.5F}));
    EXPECT_EQ(gradient.Evaluate(3), (Color{0, 0, 1, 0}));
}

TEST(BezierPath, FollowsTheEndOfPathRule) {
    const std::vector<Vec3> line{{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {10, 0, 0}};
    const BezierPath path(line, false);
    // The path is 10 long, so 13 is 3 past its end: Loop starts again and gives 3, Reverse turns
    // back and gives 7, and Stop stays at 10.
    EXPECT_THAT(path.PointAtDistance(13, EndOfPath::Loop), IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(path.PointAtDistance(13, EndOfPath::Reverse), IsNear(Vec3(7, 0, 0)));
    EXPECT_THAT(path.PointAtDistance(13, EndOfPath::Stop), IsNear(Vec3(10, 0, 0)));
    EXPECT_THAT(path.RotationAtDistance(13, EndOfPath::Reverse) * Axis::Forward, IsNear(-Axis::Right));
    // A path of a single point has no length to travel, and gives that point for whatever
    // distance.
    EXPECT_THAT(BezierPath(std::span(line).last(1), true).PointAtDistance(5), IsNear(Vec3(10, 0, 0)));
}

using PathComponentTest = WorldTest;

TEST_F(PathComponentTest, AClosedPathRunsRoundItsWaypointsWhereverItsObjectIs) {
    SceneObject& holder = NewObject();
    holder.transform.SetPosition({100, 5, 0});
    holder.transform.SetEulerAngles({0, 30, 0});
    std::vector<Ref<Transform>> waypoints;
    for (const Vec3& point : {Vec3(10, 0, 0), Vec3(0, 0, 10), Vec3(-10, 0, 0), Vec3(0, 0, -10)}) {
        // Waypoints are placed in the world, while the holder is moved and turned. The results
        // below must not show the holder's own position.
        waypoints.emplace_back(NewObject().transform)->SetPosition(point);
    }
    auto& path = holder.Add<PathComponent>();
    int changes = 0;
    path.OnPathChanged.Subscribe(&owner, [&] { ++changes; });
    path.SetWaypoints(waypoints, true);

    EXPECT_EQ(changes, 1);
    // Four waypoints on a circle of radius 10 give nearly a circle, whose length is 20 pi. The
    // waypoint at -10 on x is half way round, at 10 pi, and 25 pi wraps to 5 pi, a quarter round,
    // which is the second waypoint.
    EXPECT_NEAR(path.LocalPath().Length(), 20 * Pi, 0.1F);
    EXPECT_NEAR(path.ClosestDistance({-30, 2, 0}), 10 * Pi, 0.1F);
    EXPECT_THAT(path.PointAtDistance(25 * Pi), IsNear(Vec3(0, 0, 10), 0.15F));
    EXPECT_THAT(path.RotationAtDistance(0) * Axis::Forward, IsNear(Axis::Forward));
}

} // namespace
} // namespace bw
