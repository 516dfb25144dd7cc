/*
 * Drives animators, a clip player and a look-at component frame by frame and reads the resulting
 * joint transforms. Clips slide a joint along x, so one number shows which state is playing and
 * how far it has got. A slide with equal ends acts as a fixed pose, which makes blends easy to
 * work out. Animation events are collected in heard. The state added first is the one that plays
 * without a trigger.
 */
#include "engine/animation/Animator.h"

#include "engine/Errors.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/LookAtIK.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

// A sixteenth of a second is exact in binary, so adding up frames gives no rounding error and the
// times below can be compared closely.
constexpr float Frame = 0.0625F;

/// Slides a joint along x in one second.
SharedClip Slide(const std::string& joint, float from, float to, bool loops) {
    AnimationClip clip{.length = 1, .loops = loops};
    clip.Track(joint).positions = {{0, {from, 0, 0}}, {1, {to, 0, 0}}};
    return std::make_shared<AnimationClip>(clip);
}

// The world comes first because members are initialised in order and the objects below are created
// in it.
struct AnimatorTest : testing::Test {
    World world;
    SceneObject& root = Instantiate([](SceneObject&) {});
    Transform& arm = root.AddChild("Arm").transform;
    Transform& leg = root.AddChild("Leg").transform;
    Animator& animator = root.Add<Animator>();
    std::vector<std::string> heard;

    AnimatorTest() {
        animator.OnEvent.Subscribe(&root, [this](const std::string& name) { heard.push_back(name); });
    }

    void Run(float seconds) {
        // Runs whole frames until the time is reached, so a duration that is no multiple of Frame
        // is rounded up.
        for (float passed = 0; passed < seconds; passed += Frame) {
            world.Step(Frame);
        }
    }
    float Arm() const { return arm.LocalPosition().x; }
};

TEST_F(AnimatorTest, ALoopWrapsAtItsSpeedAndIsNotRestartedByItsTrigger) {
    animator.AddState({.name = "walk", .clip = Slide("Arm", 0, 1, true), .events = {{"step", 0}}});
    animator.speed = 0.5F;
    Run(1);
    animator.SetTrigger("walk");
    animator.SetTrigger("no such trigger");
    arm.SetLocalScale(3);
    Run(1.5F);
    // 2.5 seconds at half speed are 1.25 clip lengths, which wraps to 0.25. A restart by the
    // trigger would have given 0.75.
    EXPECT_FLOAT_EQ(Arm(), 0.25F);
    // One step at the start and one at the wrap.
    EXPECT_EQ(heard.size(), 2U);
    // The clip has no scale track, so a scale set from outside is left alone.
    EXPECT_EQ(arm.LocalScale(), Vec3(3));
    EXPECT_THROW(animator.Play("no such state"), GameError);
}

TEST_F(AnimatorTest, AnInterruptedFadeGoesOnFromWhereItWas) {
    animator.AddState({.name = "low", .clip = Slide("Arm", 0, 0, true), .fade = 1});
    animator.AddState({.name = "high", .clip = Slide("Arm", 8, 8, true), .trigger = "Raise", .fade = 1});
    Run(Frame);
    animator.SetTrigger("Raise");
    Run(0.5F);
    EXPECT_FLOAT_EQ(Arm(), 4);
    animator.SetTrigger("low");
    Run(0.25F);
    // The new fade starts from the blended 4, not from the full 8: a quarter of the way to 0
    // leaves 3, where 8 would have left 6.
    EXPECT_FLOAT_EQ(Arm(), 3);
}

TEST_F(AnimatorTest, AShotRaisesItsEndEventOnceThoughRestartedAndThenMovesOn) {
    animator.AddState({.name = "idle", .clip = Slide("Arm", 5, 5, true)});
    animator.AddState({.name = "shot", .clip = Slide("Arm", 0, 1, false), .next = "idle", .events = {{"over", 1}}});
    animator.SetTrigger("shot");
    Run(0.75F);
    animator.Rebind();
    animator.CrossFade("shot", 0);
    Run(0.75F);
    // The second run began at the clip's start, so the event at its end is not yet due after 1.5
    // seconds in all.
    EXPECT_FLOAT_EQ(Arm(), 0.75F);
    EXPECT_TRUE(heard.empty());
    Run(2);
    EXPECT_EQ(heard, std::vector<std::string>{"over"});
    EXPECT_EQ(animator.CurrentState(), "idle");
}

TEST_F(AnimatorTest, AStateChosenByAnEventHandlerWinsOverTheNextState) {
    animator.AddState({.name = "shot", .clip = Slide("Arm", 0, 1, false), .next = "idle", .events = {{"over", 1}}});
    animator.AddState({.name = "idle", .clip = Slide("Arm", 5, 5, true)});
    animator.AddState({.name = "dead", .clip = Slide("Arm", 1, 9, false)});
    // The trigger is set while the end event is being raised, just when the shot is due to move on
    // to idle.
    animator.OnEvent.Subscribe(&root, [this] { animator.SetTrigger("dead"); });
    Run(3);
    // The dead state neither loops nor names a next state, so it holds its last pose.
    EXPECT_FLOAT_EQ(Arm(), 9);
}

TEST_F(AnimatorTest, AnUpperLayerOverridesOnlyItsOwnJointsByItsWeight) {
    AnimationClip stand = *Slide("Arm", 2, 2, true);
    stand.tracks.push_back(Slide("Leg", 7, 7, true)->tracks[0]);
    animator.AddState({.name = "stand", .clip = std::make_shared<AnimationClip>(stand)});
    animator.AddState({.name = "reload", .clip = Slide("Arm", 10, 10, true), .layer = 1});
    Run(Frame);
    EXPECT_FLOAT_EQ(Arm(), 2);
    animator.SetLayerWeight(1, 0.25F);
    Run(Frame);
    // A quarter of the way from the base pose to the upper layer: 2 + 0.25 * (10 - 2) = 4.
    EXPECT_FLOAT_EQ(Arm(), 4);
    // The reload clip has no track for the leg, so the base layer keeps it.
    EXPECT_FLOAT_EQ(leg.LocalPosition().x, 7);
}

TEST_F(AnimatorTest, ADisabledAnimatorLetsGoOfItsJointsButRemembersTriggers) {
    animator.AddState({.name = "idle", .clip = Slide("Arm", 5, 5, true)});
    animator.AddState({.name = "sit", .clip = Slide("Arm", 1, 1, true)});
    animator.SetEnabled(false);
    animator.SetTrigger("sit");
    arm.SetLocalPosition({-3, 0, 0});
    Run(1);
    // While disabled, the animator writes no pose, so the position set by hand stays.
    EXPECT_FLOAT_EQ(Arm(), -3);
    animator.SetEnabled(true);
    Run(Frame);
    EXPECT_FLOAT_EQ(Arm(), 1);
}

TEST_F(AnimatorTest, AClipPlayerStopsAtTheEndAndCanBeReplayed) {
    auto& player = root.Add<ClipPlayer>(Slide("Leg", 0, 4, false));
    player.Play();
    Run(2);
    EXPECT_FLOAT_EQ(leg.LocalPosition().x, 4);
    EXPECT_FALSE(player.IsPlaying());
    player.Play();
    Run(0.5F);
    // Without rewinding, playback would go on from the middle and reach 3 instead of 1.
    player.Rewind();
    player.Play();
    Run(0.25F);
    EXPECT_FLOAT_EQ(leg.LocalPosition().x, 1);
}

TEST_F(AnimatorTest, LookAtSightsFromItsOffsetAndDoesNotBuildUpOverFrames) {
    AnimationClip still{.length = 1, .loops = true};
    // The clip writes an unturned arm every frame, giving the look-at a fixed pose to start from.
    still.Track("Arm").rotations = {{0, Quat()}};
    animator.AddState({.name = "aim", .clip = std::make_shared<AnimationClip>(still)});
    auto& lookAt = root.Add<LookAtIK>();
    lookAt.bone = arm;
    lookAt.target = leg;
    leg.SetPosition({10, 0, 10});
    lookAt.weight = 0.5F;
    Run(1);
    // The target lies at 45 degrees and half weight gives 22.5, even after 16 frames. Turning on
    // from the last result would creep towards 45.
    EXPECT_NEAR(arm.EulerAngles().y, 22.5F, 0.1F);

    lookAt.weight = 1;
    lookAt.sight = {0.5F, 1, 0};
    Run(Frame);
    // The line is measured from the sight point, which itself moves as the arm turns, so aiming
    // from the joint's origin would miss.
    EXPECT_LT(Angle(arm.Forward(), leg.Position() - arm.TransformPoint(lookAt.sight)), 0.2F);
}

} // namespace
} // namespace bw
