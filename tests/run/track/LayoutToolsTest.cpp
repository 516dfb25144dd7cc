/*
 * Works the layout helpers on bare objects without a level: the ring spawner, the swap of a pair
 * and the side limits of the formation.
 */
#include "run/track/LayoutTools.h"

#include "run/formation/SnakeBoundary.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

using LayoutToolsTest = WorldTest;

TEST_F(LayoutToolsTest, ARingStandsAroundItsObjectAndAPairChangesSides) {
    SceneObject& holder = NewObject();
    holder.transform.SetPosition({0, 1, 10});
    auto& ring = holder.Add<CircleSpawn>();
    ring.objectPrefab = [](SceneObject& copy) { copy.name = "Copy"; };
    ring.objectCount = 4;
    ring.SpawnObjectsInCircle();
    const Transform& first = holder.transform.Child(0);
    const Transform& second = holder.transform.Child(1);
    // Four copies stand 90 degrees apart at a radius of 5, starting on the x axis: 0 + 5 in x,
    // then 10 + 5 in z.
    EXPECT_THAT(first.Position(), IsNear(Vec3(5, 1, 10)));
    EXPECT_THAT(second.Position(), IsNear(Vec3(0, 1, 15)));

    // The swap exchanges both the order of the children and their places.
    holder.Add<GateContainer>().ChangePositions();
    EXPECT_EQ(&holder.transform.Child(0), &second);
    EXPECT_THAT(first.Position(), IsNear(Vec3(0, 1, 15)));
    EXPECT_THAT(second.Position(), IsNear(Vec3(5, 1, 10)));
}

TEST_F(LayoutToolsTest, DraftedBoundariesNarrowByColumnAndTheLastServesAllWiderFormations) {
    auto& limits = NewObject().Add<SnakeBoundary>();
    limits._temp.assign(3, {-7, 7});
    limits.SetBoundaries();
    // SetBoundaries narrows the draft, while the getters are tested on the list copied from it.
    limits._boundaries = limits._temp;
    // Each further column takes 0.65 off both sides: 7, 6.35, 5.7. Five columns exceed the three
    // entries and get the last.
    for (const auto& [columns, reach] : {std::pair(0, 7.0F), {1, 7.0F}, {2, 6.35F}, {5, 5.7F}}) {
        EXPECT_FLOAT_EQ(limits.GetNegativeBoundary(columns), -reach) << columns;
        EXPECT_FLOAT_EQ(limits.GetPositiveBoundary(columns), reach) << columns;
    }
}

} // namespace
} // namespace bw
