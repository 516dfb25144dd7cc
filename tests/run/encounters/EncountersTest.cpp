/*
 * Runs the formation into crowds, walls, cannons and towers and checks what each costs in bullets,
 * how long the shooting takes and what is left behind. The tests load a piece through the fixture,
 * then either run to it or start the shooter by hand.
 */
#include "core/flow/GameManager.h"
#include "engine/ui/Text.h"
#include "run/RunTest.h"
#include "run/encounters/CrowdMovement.h"
#include "run/encounters/MobShooter.h"
#include "run/encounters/RunnerTower.h"
#include "run/encounters/Wall.h"
#include "run/track/Obstacle.h"

namespace bw {
namespace {

class EncountersTest : public RunTest {};

// Four columns of 10 and 5 ghosts make 45 bullets. The crowd of 30 costs only 15, two members to a
// bullet, while the others cost their full count. Every price is above 5, so the ghosts must be
// used up as well.
TEST_F(EncountersTest, EachCostsItsPriceSlowsTheFormationAndLetsItGoAgain) {
    struct Case {
        const char* piece;
        int price;
        bool (*isBeaten)();
    };
    const std::vector<Case> cases{
        {R"({ z = 50, kind = "crowd", count = 30, width = 16 })", 15, [] { return !FindFirst<CrowdMovement>(); }},
        {R"({ z = 50, kind = "wall", count = 25, width = 16 })", 25, [] { return !FindFirst<Wall>(); }},
        {R"({ z = 50, kind = "cannon", count = 12, x = 8 })", 12, [] { return !FindFirst<Obstacle>(); }},
        {R"({ z = 50, kind = "tower", count = 20, x = 8 })", 20,
         [] { return !FindFirst<RunnerTower>()->towerTransform->object.ActiveSelf(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.piece);
        Load(std::vector(4, 10), each.piece);
        Snake().AddGhostBullet(5);
        const float usual = Snake()._speed;
        // Still 13 short of the piece, where the formation must already have slowed down.
        RunTo(37, 4);
        EXPECT_LT(Snake()._speed, usual);
        RunTo(110, 4);
        EXPECT_TRUE(each.isBeaten());
        EXPECT_EQ(Snake().GetTotalCount(), 45 - each.price);
        EXPECT_EQ(Snake().GhostBulletCount, 0);
        EXPECT_EQ(Snake()._speed, usual);
    }
}

// Seven bullets against a wall of 12 leave 5, which shows in the label and in the depth of the
// wall, 5/12 of its full size.
TEST_F(EncountersTest, AWallThatOutlastsTheBulletsKeepsTheRestAndLosesTheLevel) {
    Load({4, 3}, R"({ z = 30, kind = "wall", count = 12 })");
    const int& losses = Count(GameManager::OnGameLose);
    RunTo(60);
    RunSeconds(1);
    const Wall& wall = *FindFirst<Wall>();
    EXPECT_EQ(wall._countLabel->GetText(), "-5");
    EXPECT_FLOAT_EQ(wall._pivotTransform->LocalScale().z, 5.0F / 12);
    EXPECT_EQ(losses, 1);
}

// The hit bullet still counts at 0.25 seconds, and no shot has been fired. By 0.75 seconds it is
// gone and four more have paid for the wall: 10 - 1 - 4 = 5.
TEST_F(EncountersTest, ShootingWaitsForBulletsThatAnObstacleHit) {
    Load({5, 5}, R"({ z = 90, kind = "wall", count = 4 })");
    Column(0).RemoveBodyDelay(*Column(0).Bodies().front());
    Snake().object.Require<MobShooter>().StartShooting(*FindFirst<Wall>());
    RunSeconds(0.25F);
    EXPECT_EQ(Snake().GetTotalCount(), 10);
    RunSeconds(0.5F);
    EXPECT_EQ(Snake().GetTotalCount(), 5);
}

TEST_F(EncountersTest, ATowersVolleyTakesTheSameTimeHoweverLarge) {
    Load(std::vector(5, 30), R"({ z = 40, kind = "tower", count = 120, x = 8 })");
    RunTo(1, 5);
    // Stops at the first bullet spent, so that the times below count from the start of the volley.
    while (Snake().GetTotalCount() == 150) {
        RunFrames();
    }
    RunSeconds(0.375F);
    // Half of the 120 shots are gone by now, 150 - 60 = 90, give or take a few for the frame in
    // which the volley began.
    EXPECT_NEAR(Snake().GetTotalCount(), 90, 4);
    RunSeconds(0.4F);
    EXPECT_EQ(Snake().GetTotalCount(), 30);
}

TEST_F(EncountersTest, ABulletLandingOnAnEmptyCrowdDoesNothing) {
    Load({5}, R"({ z = 40, kind = "crowd", count = 2 })");
    RunTo(80);
    ASSERT_EQ(FindFirst<CrowdMovement>(), nullptr);
    Snake().object.Require<MobShooter>().RemoveMob();
    // The beaten crowd is inactive, so only the search that includes inactive objects finds it.
    EXPECT_EQ(FindFirst<CrowdMovement>(true)->MemberCount(), 0);
}

} // namespace
} // namespace bw
