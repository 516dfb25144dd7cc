/*
 * Checks how the formation deals, adds, removes and hands out bullets, and how it counts them. A
 * column holds at most 60 bullets and there are at most 22 columns; what finds no room becomes a
 * ghost, which counts in the total but stands in no column. Losses are taken from the ghosts
 * first. A bullet that is hit stays in its column for a short delay, so tests that involve hits
 * must let time pass before they count. The last test mixes these operations at random and checks
 * the rules that must hold after each.
 */
#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "engine/physics/Collider.h"
#include "run/RunTest.h"

#include <set>

namespace bw {
namespace {

using testing::ElementsAre;

class SnakeControllerTest : public RunTest {};

// The cases fit one column for every 40 bullets, rounded up and kept between 5 and 22: 200 / 40 =
// 5, 201 needs a sixth, and 880 / 40 = 22.
TEST_F(SnakeControllerTest, StartsWithColumnsToSuitItsBullets) {
    for (const auto& [bullets, columns] : {std::pair(0, 5), {200, 5}, {201, 6}, {880, 22}, {5000, 22}}) {
        Load({});
        Snake().SetHeadStartCount(bullets, false);
        EXPECT_EQ(Snake().GetHeadCount(), columns) << bullets << " bullets";
    }
}

TEST_F(SnakeControllerTest, DealsRowByRowAndRunsWithTheLastRowInFront) {
    Load({});
    Snake().SetHeadStartCount(0, false);
    for (int i = 0; i < 11; ++i) {
        // The flag marks the last bullet dealt. Ten are in their columns at once, two rows of
        // five, while the eleventh joins column 0 a little later.
        Snake().IncreaseLengthByOne(SnakeBody::TakeFromPool({}), i == 10);
    }
    EXPECT_THAT(Columns(), ElementsAre(2, 2, 2, 2, 2));
    RunSeconds(0.4F);
    EXPECT_THAT(Columns(), ElementsAre(3, 2, 2, 2, 2));

    const float row = Snake()._distanceBetweenLength;
    // Three rows stand at 0, 1 and 2 spacings, so the front is at two, where the single bullet of
    // the last row stands. Column 0 of five is two widths left of the middle.
    EXPECT_NEAR(Snake()._forwardTransform->Position().z, 2 * row, 1e-4);
    GameEvents::OnBulletSpawnEnd();
    EXPECT_THAT(Column(0).Bodies().front()->Position(), IsNear(Vec3(-2 * Snake()._distanceBetweenWidth, 0, 2 * row)));
    EXPECT_TRUE(Snake().CanMove());
}

// Every case starts from a fresh formation, and a change is expected to raise one count event
// unless the case says otherwise, even if it finds nothing to do.
TEST_F(SnakeControllerTest, GrowsAndShrinks) {
    struct Case {
        const char* what;
        std::vector<int> columns;
        int ghosts;
        void (*change)(SnakeController&);
        std::vector<int> columnsAfter;
        int ghostsAfter;
        int events = 1;
    };
    // Some sums: filling {3, 5, 4} with 7 makes 19, dealt as 7, 6, 6. Widening 21 columns of 4 by
    // 10 fits one more column, and the other 6 become ghosts. Shortening {2, 1, 3} by 5 spends 2
    // ghosts, then takes one bullet from each column, and the emptied one goes. Narrowing {4, 2,
    // 0} by 3 works from the right: the empty column is free, the next gives 2 and the first gives
    // 1.
    const std::vector<Case> cases{
        {"evens out first", {3, 5, 4}, 0, [](auto& s) { s.FillLength(7, true, true); }, {7, 6, 6}, 0},
        {"fits", {3, 5, 4}, 2, [](auto& s) { s.FitLength(); }, {5, 5, 5}, 2},
        {"too long", {60, 59}, 0, [](auto& s) { s.IncreaseLength(4, false); }, {60, 60}, 3},
        {"nowhere to go", {}, 0, [](auto& s) { s.FillLength(4, false, false); }, {}, 0},
        {"widens", {4, 4, 4}, 0, [](auto& s) { s.IncreaseWidth(10); }, {4, 4, 4, 4, 4, 2}, 0},
        {"too wide", std::vector(21, 4), 0, [](auto& s) { s.IncreaseWidth(10); }, std::vector(22, 4), 6, 2},
        {"multiplies", {3, 2}, 0, [](auto& s) { s.MultiplyBulletFunc(5); }, {3, 2, 3, 2}, 0},
        {"shortens, ghosts first", {2, 1, 3}, 2, [](auto& s) { s.DecreaseLength(5); }, {1, 2}, 0},
        {"an empty column costs its visit", {0, 3}, 0, [](auto& s) { s.DecreaseLength(2); }, {2}, 0},
        {"a removed column's neighbour waits a pass", {1, 1, 1}, 0, [](auto& s) { s.DecreaseLength(2); }, {1}, 0},
        {"narrows", {4, 2, 0}, 0, [](auto& s) { s.DecreaseWidth(3); }, {3}, 0},
        {"narrows, ghosts first", {4, 2}, 5, [](auto& s) { s.DecreaseWidth(3); }, {4, 2}, 2},
        {"a hit thins the ghosts", {1, 1, 1}, 10, [](auto& s) { s.RaiseHeadLost(); }, {1, 1, 1}, 7},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Load(each.columns);
        Snake().AddGhostBullet(each.ghosts);
        // Counting starts after the loading and the ghosts, so that only events of the change
        // itself are seen.
        const int& changes = Count(SnakeController::OnBulletCountChange);
        each.change(Snake());
        EXPECT_EQ(Columns(), each.columnsAfter);
        EXPECT_EQ(Snake().GhostBulletCount, each.ghostsAfter);
        EXPECT_EQ(changes, each.events);
    }
}

TEST_F(SnakeControllerTest, LosingTheLastColumnLosesTheLevelAndStops) {
    Load({1, 1, 1});
    const int& losses = Count(GameManager::OnGameLose);
    RunTo(5);
    Snake().DecreaseLength(3);
    EXPECT_EQ(losses, 1);
    EXPECT_FALSE(Snake().CanMove());
    EXPECT_FALSE(Snake().object.Require<Collider>().IsEnabled());
}

// The second hit restarts the delay: 0.45 seconds after the first one both bullets still count,
// and at 0.55 both are gone. Until then the formation reports that it is not safe to operate on.
TEST_F(SnakeControllerTest, BulletsHitCloseTogetherAreRemovedTogether) {
    Load({3, 3});
    Column(0).RemoveBodyDelay(*Column(0).Bodies()[0]);
    RunSeconds(0.2F);
    Column(0).RemoveBodyDelay(*Column(0).Bodies()[1]);
    RunSeconds(0.25F);
    EXPECT_EQ(Snake().GetTotalCount(), 6);
    EXPECT_FALSE(Snake().IsSafeToOperation());
    RunSeconds(0.1F);
    EXPECT_THAT(Columns(), ElementsAre(1, 3));
    EXPECT_TRUE(Snake().IsSafeToOperation());
}

// A ghost pays for the first bullet handed out, so the real front bullet stays in place and is
// only given by the second call.
TEST_F(SnakeControllerTest, HandsOutSubstitutesWhileItHasGhosts) {
    Load({2});
    Snake().AddGhostBullet(1);
    const Transform* front = Column(0).Bodies().front();
    EXPECT_TRUE(Column(0).RemoveAndGetFirstElement().object.Require<SnakeBody>().isSubstitute);
    EXPECT_EQ(Snake().GetTotalCount(), 2);
    EXPECT_EQ(&Column(0).RemoveAndGetFirstElement(), front);
}

// The bullet itself is switched off and lives on as a ghost, so none is lost from the total.
TEST_F(SnakeControllerTest, AFullColumnSendsADealtBulletBack) {
    Load({60});
    SnakeBody& bullet = SnakeBody::TakeFromPool({});
    Column(0).AddBody(bullet);
    EXPECT_FALSE(bullet.object.ActiveSelf());
    EXPECT_EQ(Snake().GhostBulletCount, 1);
}

// If the first change were still running, it would raise the speed again during the second that
// follows.
TEST_F(SnakeControllerTest, StoppingAtOnceEndsASpeedChange) {
    Load({2});
    Snake().ChangeSpeed(10, false);
    RunSeconds(0.3F);
    Snake().ChangeSpeed(0, true);
    RunSeconds(1);
    EXPECT_EQ(Snake()._speed, 0);
}

TEST_F(SnakeControllerTest, KeepsItsInvariantsUnderARandomMixOfOperations) {
    Load(std::vector(8, 20));
    Snake().EnableMovement();
    Transform& target = NewObject().transform;
    std::set<const Transform*> flying;
    // A fixed seed makes every run play the same turns, so a failing turn can be repeated.
    Rng rng(5);
    for (int turn = 0; turn < 600; ++turn) {
        const int before = Snake().GetTotalCount();
        const int amount = rng.Range(1, 120);
        SnakeHead& column = Column(rng.Range(0, Snake().GetHeadCount()));
        std::optional<int> change;
        // Below 150 bullets the formation only grows. The upper end of a range is excluded, so a
        // removal takes at most 119 and cannot use up the formation, and a 6 falls to the default.
        switch (before < 150 ? rng.Range(0, 2) : rng.Range(0, 7)) {
        case 0:
            Snake().FillLength(*(change = amount), true, true);
            break;
        case 1:
            Snake().IncreaseWidth(*(change = amount));
            break;
        case 2:
            // The change is noted as negative and negated again for the call, which expects a
            // positive amount.
            Snake().DecreaseLength(-*(change = -amount));
            break;
        case 3:
            Snake().DecreaseWidth(-*(change = -amount));
            break;
        case 4:
            column.RemoveBodyDelay(*column.Bodies()[amount % column.GetBodyCount()]);
            // A hit bullet counts until its delay has passed, so the total does not drop yet.
            change = 0;
            break;
        case 5: {
            Transform& shot = column.RemoveAndGetFirstElement();
            ASSERT_TRUE(flying.insert(&shot).second) << "a bullet in flight was handed out again";
            // The bullet stays in the set until it arrives. Being handed out again before that
            // would make the insertion above fail.
            shot.object.Require<SnakeBody>().MoveToTransform(target, {}, [&flying, &shot] { flying.erase(&shot); });
            // The column may just have given its last bullet.
            Snake().RemoveEmptyHeads(true);
            change = -1;
            break;
        }
        default:
            RunFrames(5);
        }

        // Turns that only run frames set no change, because delayed hits may come due in them and
        // lower the total by an amount not known here.
        if (change) {
            ASSERT_EQ(Snake().GetTotalCount(), before + *change) << "turn " << turn;
        }
        ASSERT_LE(Snake().GetHeadCount(), SnakeController::MaxAllowedWidth);
        ASSERT_LE(Snake().GetCurrentMaxLength(), SnakeController::MaxAllowedLength);
        std::vector<const Transform*> placed(flying.begin(), flying.end());
        for (const SnakeHead* each : Snake().GetSnakeHeads()) {
            // The trail has one point more than the column has bullets, even when the column is
            // empty.
            ASSERT_EQ(each->TrailPoints().size(), each->Bodies().size() + 1);
            placed.insert(placed.end(), each->Bodies().begin(), each->Bodies().end());
        }
        // Sorting brings equal pointers together, so a bullet that is in two columns, or in a
        // column and in flight, shows up as a pair of neighbours.
        std::ranges::sort(placed);
        ASSERT_EQ(std::ranges::adjacent_find(placed), placed.end()) << "a bullet is in two places in turn " << turn;
    }
    // Long enough for the last shots to land, each of which must have called back and left the
    // set.
    RunSeconds(1);
    EXPECT_THAT(flying, testing::IsEmpty());
}

} // namespace
} // namespace bw
