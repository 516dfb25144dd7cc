/*
 * Checks how finger movement on the screen becomes sideways movement in the world. The tests push
 * pointer events, run frames and read the static DeltaX, which holds the drag of the latest frame.
 * Expected values come from the camera itself, by turning pixels into world units at a given
 * depth.
 */
#include "core/input/WorldInputHandler.h"

#include "core/flow/GameEvents.h"
#include "core/input/MovementWorldInput_Trevane.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "support/GameTest.h"

namespace bw {
namespace {

using enum Pointer::Action;

class WorldInputHandlerTest : public GameTest {
protected:
    WorldInputHandlerTest() { LoadLevel(); }

    /// The drag of the frame in which the finger does that.
    float Finger(Pointer::Action action, float x) {
        Use<Pointer>().Push(action, {x, 300});
        RunFrames();
        return WorldInputHandler::DeltaX();
    }

    // The difference of two points at the same depth, so the camera's own position cancels out.
    static float WorldWidthOf(float pixels, float depth) {
        const Camera& camera = *Camera::Main();
        return camera.ScreenToWorldPoint({pixels, 0, depth}).x - camera.ScreenToWorldPoint({0, 0, depth}).x;
    }
};

TEST_F(WorldInputHandlerTest, OnlyTheFingersOwnMovementCounts) {
    EXPECT_EQ(Finger(Press, 200), 0);
    EXPECT_NEAR(Finger(Move, 260), WorldWidthOf(60, 13.8F), 1e-4);
    // The camera moves while the finger rests. Comparing world points from before and after would
    // report the camera's 3 units as a drag.
    Camera::Main()->transform.Translate({3, 0, 5});
    EXPECT_NEAR(Finger(Move, 260), 0, 1e-4);
    EXPECT_LT(Finger(Move, 100), 0);
    // The finger is 50 pixels further left on release, yet that last stretch does not count.
    EXPECT_EQ(Finger(Release, 50), 0);
}

TEST_F(WorldInputHandlerTest, AFingerMovedWhileInputIsOffCausesNoJump) {
    Finger(Press, 100);
    Finger(Move, 120);
    GameEvents::OnBulletsRanOut();
    EXPECT_EQ(WorldInputHandler::DeltaX(), 0);
    EXPECT_EQ(Finger(Move, 400), 0);

    WorldInputHandler::Instance()->ActivateInput();
    // The position has to be followed while input is off. Measured from 120, the last place before
    // the stop, this would be a jump of 280 pixels.
    EXPECT_EQ(Finger(Move, 400), 0);
    EXPECT_GT(Finger(Move, 410), 0);
}

TEST_F(WorldInputHandlerTest, TheDepthFollowsTheDisplaysRate) {
    for (const auto& [rate, depth] : {std::pair{30, 7.0F}, {45, 10.0F}, {120, 13.8F}}) {
        // The rate is set before the level loads, and the release at the end of each round lets
        // the next one begin with a new press.
        Screen::SetRefreshRate(rate);
        LoadLevel();
        Finger(Press, 200);
        EXPECT_NEAR(Finger(Move, 260), WorldWidthOf(60, depth), 1e-4);
        Finger(Release, 260);
    }
}

TEST_F(WorldInputHandlerTest, ALongFrameGivesTheWholeDragToEachOfItsSteps) {
    Finger(Press, 200);
    Use<Pointer>().Push(Move, {260, 300});
    // A single frame three times as long as 1/60 second must still report all 60 pixels, not a
    // third of them.
    world.Step(3.0F / 60);
    EXPECT_NEAR(WorldInputHandler::DeltaX(), WorldWidthOf(60, 13.8F), 1e-4);
}

TEST_F(WorldInputHandlerTest, TheSimpleMoverStaysInItsLane) {
    auto& mover = NewObject().Add<MovementWorldInput_Trevane>();
    mover.ForwardSpeed = 60;
    Finger(Press, 0);
    Finger(Move, 540);
    // Sideways the mover stops at 4.08 however far the finger goes. Forward, a speed of 60 gives 1
    // unit in each of the two Finger calls.
    EXPECT_THAT(mover.transform.Position(), IsNear(Vec3(4.08F, 0, 2)));
}

} // namespace

} // namespace bw
