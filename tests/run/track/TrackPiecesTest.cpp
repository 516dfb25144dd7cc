/*
 * Runs formations of known column sizes over a few track pieces written as layout text, then
 * compares the columns, totals and pickups with worked numbers. Load takes the columns and the
 * pieces, and RunTo moves the formation past them, at a given x where the side matters. A level
 * number, where one is needed, is set before Load.
 */
#include "engine/ui/WorldText.h"
#include "run/RunTest.h"
#include "run/track/Gate.h"

#include <fmt/format.h>

namespace bw {
namespace {

using testing::ElementsAre;

class TrackPiecesTest : public RunTest {};

TEST_F(TrackPiecesTest, AGateDoesWhatItShows) {
    struct Case {
        std::vector<int> columns;
        const char* type;
        int by;
        const char* shown;
        std::vector<int> columnsAfter;
    };
    // Width works in whole columns of 8: 20 / 8 = 2.5 gives 2, 28 / 8 = 3.5 gives 4, and 3 still
    // gives one. Length evens the columns out: 17 + 10 = 27 does not divide by 4, so it becomes
    // 28, shown as +11. A loss is taken exactly: 10 - 6 leaves one column of 4.
    const std::vector<Case> cases{
        {{8}, "Width", 20, "+16", {8, 8, 8}}, {{8}, "Width", 28, "+32", {8, 8, 8, 8, 8}},
        {{8}, "Width", 3, "+8", {8, 8}},      {{5, 5, 4, 3}, "Length", 10, "+11", {7, 7, 7, 7}},
        {{5, 5}, "Length", -4, "-4", {3, 3}}, {{5, 5}, "Width", -6, "-6", {4}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.shown);
        Load(each.columns,
             fmt::format(R"({{ z = 5, kind = "gate", gate = {{ type = "{}", by = {} }} }})", each.type, each.by));
        // The label is read before the formation gets to the gate at z = 5.
        RunSeconds(0.35F);
        EXPECT_EQ(FindFirst<Gate>()->_countLabel->GetText(), each.shown);
        RunTo(8);
        EXPECT_EQ(Columns(), each.columnsAfter);
    }
}

TEST_F(TrackPiecesTest, OnlyOneGateOfAPairIsTakenEvenDownTheMiddle) {
    // At x = 0 the formation touches both gates. Taking both would give 10 + 10 - 4 = 16, so 20
    // shows that the left one alone counted.
    for (const auto& [x, total] : {std::pair(-1.0F, 20), {0.0F, 20}, {1.0F, 6}}) {
        Load(
            {5, 5},
            R"({ z = 20, kind = "gates", left = { type = "Length", by = 10 }, right = { type = "Length", by = -4 } })");
        RunTo(30, x);
        EXPECT_EQ(Snake().GetTotalCount(), total) << "at x = " << x;
        EXPECT_EQ(FindFirst<Gate>(), nullptr) << "the other one would hide the formation from the camera";
    }
}

TEST_F(TrackPiecesTest, EachPickupPaysOnceHoweverManyColumnsTouchIt) {
    Load(std::vector(5, 2), R"({ z = 5, kind = "money", count = 2 }, { z = 15, kind = "diamonds", count = 3 },
        { z = 30, kind = "bullets", amount = 5 }, { z = 35, kind = "bullets", amount = 4, ghost = true })");
    const int& money = Count(Resources().OnMoneyCollect);
    RunTo(45);
    EXPECT_EQ(money, 2);
    EXPECT_EQ(Resources().CollectedDiamonds(), 3);
    // The 5 bullets spread over the five columns, one each. The 4 ghost bullets are counted apart
    // and lengthen no column.
    EXPECT_EQ(Columns(), std::vector(5, 3));
    EXPECT_EQ(Snake().GhostBulletCount, 4);
}

TEST_F(TrackPiecesTest, AnObstaclesLimitHoldsOnlyOnTheEarlyLevels) {
    // Of 50 bullets the limit lets the spikes take 4 on level 29. From level 30 they take 20, as
    // much as two full columns.
    for (const auto& [level, left] : {std::pair(29, 46), {30, 30}}) {
        SetLevel(level);
        Load(std::vector(5, 10), R"({ z = 20, kind = "spikes", x = 3.3, width = 6, limit = 4 })");
        RunTo(45);
        EXPECT_EQ(Snake().GetTotalCount(), left) << "on level " << level;
    }
}

TEST_F(TrackPiecesTest, AButtonClearsTheWayThatOtherwiseCostsEverything) {
    for (const std::string kind : {"doors", "trap"}) {
        // Driving at the piece's own x = 4 keeps all 15 bullets; at -4 nothing is left.
        for (const auto& [x, left] : {std::pair(4.0F, 15), {-4.0F, 0}}) {
            Load({5, 5, 5}, R"({ z = 20, x = 4, kind = ")" + kind + "\" }");
            RunTo(80, x);
            EXPECT_EQ(Snake().GetTotalCount(), left) << kind << " at x = " << x;
        }
    }
}

TEST_F(TrackPiecesTest, BulletsInFlightPassThroughObstacles) {
    Load({3}, R"({ z = 10, kind = "spikes" })");
    Transform& target = NewObject().transform;
    target.SetPosition({0, 0, 10});
    bool hasLanded = false;
    // The bullet leaves its column before it flies, so the column holds 2 from here on. The target
    // lies right on the spikes.
    auto& bullet = Column(0).RemoveAndGetFirstElement().object.Require<SnakeBody>();
    bullet.MoveToTransform(target, {}, [&hasLanded] { hasLanded = true; });
    RunSeconds(1);
    EXPECT_TRUE(hasLanded);
    EXPECT_THAT(Columns(), ElementsAre(2));
}

} // namespace
} // namespace bw
