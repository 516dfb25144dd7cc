/*
 * Steers the running formation with simulated touches and checks where the columns, their trailing
 * bullets and the camera end up. Touch positions are shares of the screen's width, so the tests do
 * not depend on its size. Since the pointer only takes effect as frames run, each gesture is
 * spread over frames.
 */
#include "content/run/Hud.h"
#include "core/environment/CameraManager.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "run/RunTest.h"
#include "run/formation/CameraFollow_Trevane.h"

namespace bw {
namespace {

class MovementTest : public RunTest {
protected:
    static void Touch(Pointer::Action action, float shareOfWidth) {
        Use<Pointer>().Push(action, Screen::Size() * Vec2(shareOfWidth, 0.2F));
    }

    // Moves in twelve equal steps, a frame apart, then holds still for twelve frames so that the
    // formation can catch up before the finger lifts.
    void Drag(float from, float to) {
        constexpr int Frames = 12;
        Touch(Pointer::Action::Press, from);
        for (int frame = 1; frame <= Frames; ++frame) {
            RunFrames();
            Touch(Pointer::Action::Move, Lerp(from, to, static_cast<float>(frame) / Frames));
        }
        RunFrames(Frames);
        Touch(Pointer::Action::Release, to);
        RunFrames();
    }

    static float FieldOfView() { return CameraManager::Instance()->_runnerCamera->lens.fieldOfView; }
};

// Columns bend like ropes: after the drag back, the front of the last column is at the right edge
// while its tail is still on the left. The bullets must keep their spacing even in the bend.
TEST_F(MovementTest, HalfAScreensDragCrossesTheTrackAndTheRopeFollows) {
    Load(std::vector(6, 40));
    RunTo(40);
    Drag(0.75F, 0.25F);
    RunSeconds(1.5F);
    EXPECT_NEAR(Column(0).transform.Position().x, -7.4, 0.2);

    Drag(0.25F, 0.75F);
    const auto& rope = Column(5).Bodies();
    EXPECT_NEAR(rope.front()->Position().x, 7.4, 0.2);
    EXPECT_LT(rope.back()->Position().x, -4);
    for (std::size_t i = 1; i < rope.size(); ++i) {
        EXPECT_NEAR(glm::distance(rope[i]->Position(), rope[i - 1]->Position()), Snake()._distanceBetweenLength, 0.05);
    }
}

// A wider view puts another point of the track under the same pixel, so steering by that point
// alone would pull the formation aside although the finger rests.
TEST_F(MovementTest, AWideningViewDoesNotSteerUnderAStillFinger) {
    Load({40});
    RunTo(5);
    RunSeconds(1);
    Touch(Pointer::Action::Press, 0.9F);
    CameraFollow_Trevane::Instance()->IncreaseVerticalFOV();
    RunSeconds(1);
    EXPECT_NEAR(Snake().transform.Position().x, 0, 1e-3);
}

// The wait covers the widening with time to spare, and the second one the way back. The view must
// then equal its old value exactly, so that repeated widening cannot make it drift.
TEST_F(MovementTest, TheViewWidensWithTheLongestColumnAndComesBack) {
    for (const auto& [length, widest] : {std::pair(25, 65.0F), {32, 70.6F}, {50, 77.0F}}) {
        Load({length});
        const float usual = FieldOfView();
        CameraFollow_Trevane& camera = *CameraFollow_Trevane::Instance();
        camera._verticalFovMax = 70;
        camera.IncreaseVerticalFOV();
        RunSeconds(camera._verticalFovTime + 0.9F);
        EXPECT_NEAR(FieldOfView(), widest, 0.01);
        RunSeconds(3 * camera._verticalFovTime + 0.2F);
        EXPECT_EQ(FieldOfView(), usual);
    }
}

// The bridge is 8 wide around x = -4.2, so it carries the left columns and leaves the right ones
// on the ground.
TEST_F(MovementTest, ColumnsOnABridgeClimbItAndDropOffItsEnd) {
    Load(std::vector(6, 5), R"({ z = 20, kind = "bridge", x = -4.2, width = 8, length = 30 })");
    RunTo(45);
    // Takes exactly one column of five, which makes column 4 the rightmost. The columns left on
    // the bridge must stay up there when the formation narrows.
    Snake().DecreaseWidth(5);
    RunTo(60);
    EXPECT_NEAR(Column(0).Bodies().back()->Position().y, 2.25, 0.01);
    EXPECT_NEAR(Column(4).Bodies().back()->Position().y, 0.1, 0.01);
    RunTo(80);
    EXPECT_NEAR(Column(0).Bodies().back()->Position().y, 0.1, 0.01);
}

TEST_F(MovementTest, TheTutorialCrawlsUntilATouchAfterItsHint) {
    Load({5}, {}, BuildMovementTutorial);
    const float usual = Snake()._speed;
    // This tap comes before the hint, so it must not end the crawl: two seconds later the speed is
    // still 3.
    Touch(Pointer::Action::Press, 0.5F);
    Touch(Pointer::Action::Release, 0.5F);
    RunSeconds(2);
    EXPECT_EQ(Snake()._speed, 3);
    Touch(Pointer::Action::Press, 0.5F);
    RunFrames();
    EXPECT_EQ(Snake()._speed, usual);
}

} // namespace
} // namespace bw
