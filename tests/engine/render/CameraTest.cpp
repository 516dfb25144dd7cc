/*
 * Checks how cameras project points, how they adapt to screens of other shapes, and how the brain
 * moves the camera between virtual shots. Many tests follow one pattern: run a frame on the
 * default 540 by 960 screen, remember some world points or rays, change the screen, run another
 * frame and see where they have gone. The frame in between matters, because the brain applies a
 * shot to the camera as the world runs.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/CameraBrain.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

class CameraTest : public WorldTest {
protected:
    VirtualCamera& AddShot(Vec3 position, float fieldOfView = 60) {
        auto& shot = NewObject().Add<VirtualCamera>();
        shot.transform.SetPosition(position);
        shot.lens.fieldOfView = fieldOfView;
        return shot;
    }

    Camera& camera = NewObject().Add<Camera>();
    CameraBrain& brain = camera.object.Add<CameraBrain>();
};

TEST_F(CameraTest, ScreenPixelsStartAtTheBottomLeftAndDepthIsNegativeBehind) {
    camera.lens.fieldOfView = 90;
    // With a field of view of 90 degrees, the view at depth 10 reaches 10 up, the top row 960.
    // Sideways it reaches 10 * 9 / 16 = 5.625, the right edge at 540.
    EXPECT_THAT(camera.WorldToScreenPoint({0, 10, 10}), IsNear(Vec3(270, 960, 10)));
    EXPECT_THAT(camera.WorldToScreenPoint({5.625F, 0, 10}), IsNear(Vec3(540, 480, 10)));
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -1}).z, 0);
}

TEST_F(CameraTest, RaysAndUnprojectionLeadBackToTheProjectedPoint) {
    camera.transform.SetPosition({3, 20, -15});
    camera.transform.SetEulerAngles({35, 20, 5});
    const Vec3 point(6, 1, 9);
    // Rays fan out from one point in perspective but run parallel in an orthographic view, so the
    // way back is tested for both.
    for (const bool orthographic : {false, true}) {
        camera.lens.orthographic = orthographic;
        const Vec3 screen = camera.WorldToScreenPoint(point);
        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(point));
        EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsNear(point));
    }
}

TEST_F(CameraTest, WhatIsFramedAtNineBySixteenStaysInViewOnOtherShapes) {
    const Vec3 corner = camera.ViewportToWorldPoint({1, 1, 10});
    Screen::SetSize({450, 1050});
    // At 450 by 1050 the width is kept and the view grows taller by 0.5625 / 0.4286 = 1.3125. The
    // old top edge then lies at 0.5 + 0.5 / 1.3125 = 0.881.
    EXPECT_THAT(camera.WorldToViewportPoint(corner), IsNear(Vec3(1, 0.881F, 10)));
    Screen::SetSize({720, 960});
    // On the wider screen the height is kept instead, and the old right edge moves to 0.5 + 0.5 *
    // 0.5625 / 0.75 = 0.875.
    EXPECT_THAT(camera.WorldToViewportPoint(corner), IsNear(Vec3(0.875F, 1, 10)));
}

TEST_F(CameraTest, AShotWithABottomFocusKeepsWhatLiesLowAtItsHeightOnATallScreen) {
    VirtualCamera& shot = AddShot({0, 10, -20});
    shot.transform.SetEulerAngles({25, 0, 0});
    shot.bottomFocus = 20;
    RunFrames();
    // Both points lie at depth 20, the distance of the bottom focus, one at a tenth of the height
    // and one on the top edge.
    const Vec3 low = camera.ViewportToWorldPoint({0.5F, 0.1F, 20});
    const Vec3 top = camera.ViewportToWorldPoint({0.5F, 1, 20});

    Screen::SetSize({540, 1260});
    RunFrames();
    const float pixelsFromBottom = 0.1F * 960;
    // The screen is 300 pixels taller at the same width. With the focus, the low point stays 96
    // pixels from the bottom and the old top at 960, so the added rows all lie above.
    EXPECT_NEAR(camera.WorldToScreenPoint(low).y, pixelsFromBottom, 0.5F);
    EXPECT_NEAR(camera.WorldToScreenPoint(top).y, 960, 0.5F) << "what was at the top is seen, with more above";
    // Projection and its inverse have to agree on the shifted view, or touches would land beside
    // what is drawn.
    EXPECT_THAT(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(low)), IsNear(low)) << "and touches find it";

    shot.bottomFocus = 0;
    RunFrames();
    // Without a focus the 300 extra pixels are split, 150 above and 150 below, which lifts the
    // point by 150.
    EXPECT_NEAR(camera.WorldToScreenPoint(low).y, pixelsFromBottom + 150, 0.5F) << "without it, the more splits evenly";
    Screen::SetSize(Screen::DefaultSize);
}

TEST_F(CameraTest, AShotThatApproachesItsFocusKeepsItsAimLineAndWhatLiesLowInPlace) {
    VirtualCamera& shot = AddShot({0, 10, -20});
    shot.transform.SetEulerAngles({25, 0, 0});
    shot.bottomFocus = 20;
    shot.approachesFocus = true;
    for (const float farFocus : {0.0F, 150.0F}) {
        SCOPED_TRACE(farFocus);
        shot.farFocus = farFocus;
        // The pass before left the tall screen in place, and the reference points must be taken on
        // the default one.
        Screen::SetSize(Screen::DefaultSize);
        RunFrames();
        const Vec3 low = camera.ViewportToWorldPoint({0.5F, 0.1F, 20});
        const Ray aim = camera.ScreenPointToRay(Screen::Size() / 2.0F);
        // A point on the left edge, 150 away. On the tall screen an x of 0 means it is still on
        // the edge, and a negative one that it has left the view.
        const Vec3 farSide = camera.ViewportToWorldPoint({0, 0.5F, 150});

        Screen::SetSize({540, 1260});
        RunFrames();
        // Here the share of the height is kept, not the pixels: a tenth is 96 of 960 rows, but 126
        // of 1260.
        EXPECT_THAT(camera.WorldToViewportPoint(low).y, testing::FloatNear(0.1F, 0.001F));
        // The nearest point still in front of where the shot has come.
        for (const float distance : {farFocus > 0 ? 10.0F : 5.0F, 50.0F, 500.0F}) {
            // Points along the old aim stay in the middle at several distances, which holds only
            // if the camera moves along that very line.
            const Vec3 seen = camera.WorldToViewportPoint(aim.At(distance));
            EXPECT_THAT(Vec2(seen), IsNear(Vec2(0.5F, 0.5F))) << "the screen's middle aims along the same line";
        }
        EXPECT_THAT(camera.transform.Forward(), IsNear(shot.transform.Forward()));
        const float side = camera.WorldToViewportPoint(farSide).x;
        if (farFocus > 0) {
            EXPECT_NEAR(side, 0, 0.001F) << "what is at the far focus keeps its width";
        } else {
            EXPECT_LT(side, -0.005F) << "the far sides are cut a little";
        }
    }
    Screen::SetSize(Screen::DefaultSize);
}

TEST_F(CameraTest, AShotThatKeepsItsTopEdgeTurnsDownOnATallScreenAndShowsTheAddedHeightBelow) {
    VirtualCamera& shot = AddShot({0, 15, -20});
    shot.transform.SetEulerAngles({20, 0, 0});
    shot.keepsTopEdge = true;
    RunFrames();
    // The direction seen through the middle of a pixel row, to compare edges between screens of
    // different heights.
    const auto edge = [this](float y) { return camera.ScreenPointToRay({Screen::Size().x / 2.0F, y}).direction; };
    const Vec3 topEdge = edge(960);
    const Vec3 bottomEdge = edge(0);
    // A distant point at the camera's own height marks the horizon, and what lies above it on the
    // screen counts as sky.
    const Vec3 horizon = camera.transform.Position() + Vec3(0, 0, 1000);
    const float skyAtNineBySixteen = 1 - camera.WorldToViewportPoint(horizon).y;

    Screen::SetSize({540, 1260});
    RunFrames();
    EXPECT_THAT(edge(1260), IsNear(topEdge)) << "the top edge looks where it did";
    EXPECT_LT(edge(0).y, bottomEdge.y - 0.05F) << "and the bottom edge sees nearer ground";
    const float sky = 1 - camera.WorldToViewportPoint(horizon).y;
    EXPECT_LT(sky, skyAtNineBySixteen) << "the sky takes a smaller share of the taller screen";
    // The shot gets its effect by turning alone, so the camera must not have moved.
    EXPECT_EQ(camera.transform.Position(), shot.transform.Position());

    shot.keepsTopEdge = false;
    RunFrames();
    // Split evenly, the added height shows more above as well, so the sky's share grows.
    EXPECT_GT(1 - camera.WorldToViewportPoint(horizon).y, skyAtNineBySixteen) << "without it, more of it is sky";
    Screen::SetSize(Screen::DefaultSize);
}

TEST_F(CameraTest, AShotThatSlidesAlongItsTopEdgeSeesNothingMoreAboveAndKeepsWhatLiesLowOnTheBottomEdge) {
    VirtualCamera& shot = AddShot({0, 10, -20}, 55);
    shot.transform.SetEulerAngles({11, 0, 0});
    shot.bottomFocus = 25;
    shot.slidesAlongTopEdge = true;
    RunFrames();
    const Vec3 bottom = camera.ViewportToWorldPoint({0.5F, 0, 25});
    std::vector<Vec3> topLine;
    // Near and far points on the old top edge can stay on it together only if the camera slides
    // along that edge's line; any other move would shift the near ones off it.
    for (const float distance : {5.0F, 60.0F, 400.0F}) {
        topLine.push_back(camera.ViewportToWorldPoint({0.5F, 1, distance}));
    }
    // The height in pixels of something 2 units tall at the focus, as a measure of how much nearer
    // the camera has come.
    const float span = camera.WorldToScreenPoint(bottom + Vec3(0, 2, 0)).y - camera.WorldToScreenPoint(bottom).y;

    for (const Vec2Int& tall : {Vec2Int(540, 1170), Vec2Int(540, 1260)}) {
        Screen::SetSize(tall);
        RunFrames();
        for (const Vec3& point : topLine) {
            EXPECT_THAT(Vec2(camera.WorldToViewportPoint(point)), IsNear(Vec2(0.5F, 1)))
                << "the same line, near and far";
        }
        // The old bottom point stays on the bottom edge, so the taller screen gains neither above
        // nor, at the focus, below.
        EXPECT_THAT(Vec2(camera.WorldToViewportPoint(bottom)), IsNear(Vec2(0.5F, 0))) << tall.y;
        const float grown =
            (camera.WorldToScreenPoint(bottom + Vec3(0, 2, 0)).y - camera.WorldToScreenPoint(bottom).y) / span;
        EXPECT_GT(grown, 1.02F) << tall.y;
        EXPECT_LT(grown, 1.2F) << tall.y << ": what is at the focus grows only a little";
    }
    Screen::SetSize(Screen::DefaultSize);
}

TEST_F(CameraTest, BrainCutsToTheFirstShotThenBlendsToTheNewestAndBack) {
    brain.defaultBlend = {BlendStyle::Linear, 1};
    AddShot({10, 0, 0});
    RunFrames();
    // The first shot has nothing to blend from, so the camera is there after one frame in spite of
    // the blend time of 1 second.
    EXPECT_THAT(camera.transform.Position(), IsNear(Vec3(10, 0, 0)));

    VirtualCamera& second = AddShot({20, 0, 0}, 20);
    RunSeconds(0.5F);
    // Half of a linear blend from 10 to 20 is 15, and the lens goes along: half way from 60 to 20
    // degrees is 40.
    EXPECT_THAT(camera.transform.Position(), IsNear(Vec3(15, 0, 0)));
    EXPECT_NEAR(camera.lens.fieldOfView, 40, 0.01);

    // Turning back half way starts from where the camera is, without a jump.
    Destroy(second.object);
    // This relies on Destroy leaving the object in place for the moment. Switching it off takes
    // the shot out of the choice.
    second.object.SetActive(false);
    RunSeconds(0.5F);
    // The way back starts at 15, not at 20: half of the second from there to 10 gives 12.5.
    EXPECT_THAT(camera.transform.Position(), IsNear(Vec3(12.5F, 0, 0)));
    RunSeconds(0.6F);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_EQ(camera.lens.fieldOfView, 60);
}

TEST_F(CameraTest, PriorityBeatsRecencyAndABlendOfNoTimeIsACut) {
    brain.defaultBlend.time = 0;
    VirtualCamera& first = AddShot({1, 0, 0});
    AddShot({2, 0, 0});
    RunFrames();
    // The second shot is newer and would win at equal priority, so a change of camera can come
    // only from this.
    first.priority = 11;
    RunFrames();
    EXPECT_THAT(camera.transform.Position(), IsNear(Vec3(1, 0, 0)));
}

TEST_F(CameraTest, AShotFollowsWithLagOnlyOnDampedAxesAndAimsAtItsTarget) {
    Transform& target = NewObject().transform;
    VirtualCamera& shot = AddShot({});
    shot.follow = shot.lookAt = target;
    shot.followOffset = {0, 5, -5};
    // Lag on x alone. After half a second a tenth of the 10 units is left, so x is 9, while y and
    // z are at the offset at once: 0 + 5 and 10 - 5.
    shot.followDamping = {1, 0, 0};
    RunFrames();
    target.SetPosition({10, 0, 10});
    RunSeconds(0.5F);
    EXPECT_THAT(camera.transform.Position(), IsNear(Vec3(9, 5, 5)));
    // The camera trails behind on x, so it has to turn to keep the target in the middle of the
    // screen.
    EXPECT_THAT(Vec2(camera.WorldToViewportPoint(target.Position())), IsNear(Vec2(0.5F, 0.5F)));
}

} // namespace
} // namespace bw
