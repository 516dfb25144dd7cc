/*
 * Runs tweens on a bare object for set times and compares where it stands with values worked out
 * by hand. Where no ease is set, the expected numbers rest on the default one, which has covered
 * three quarters of the way at half time.
 */
#include "engine/tween/Tween.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

class TweenTest : public WorldTest {
protected:
    Transform& target = NewObject().transform;
    float value = 0;
};

TEST_F(TweenTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // InFlash and the eases declared after it are left out of the loop.
    for (int ease = 0; ease < static_cast<int>(Ease::InFlash); ++ease) {
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float share = Eased(static_cast<Ease>(ease), static_cast<float>(step) / 1000);
            // exchange stores the new share and returns the one before, so neighbouring steps are
            // compared. At step 0 that is 0, which checks the start too.
            ASSERT_NEAR(share, std::exchange(last, share), 0.01F) << "ease " << ease << ", step " << step;
        }
        EXPECT_NEAR(last, 1, 1e-4F) << "ease " << ease;
    }
}

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndOutlivesDeactivation) {
    int completions = 0;
    TweenMoveX(target, 20, 1).SetDelay(0.5F).OnComplete(&owner, [&] { ++completions; });
    RunSeconds(0.25F);
    // Moved during the delay, so the tween must set out from 10, not 0. One second in, it is half
    // done: 10 + 0.75 * 10 = 17.5.
    target.SetPosition({10, 3, 0});
    target.object.SetActive(false);
    RunSeconds(0.75F);
    EXPECT_THAT(target.Position(), IsNear(Vec3(17.5F, 3, 0)));
    RunSeconds(2);
    EXPECT_EQ(target.Position().x, 20);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsWithItsTargetAndSkipsCallbacksWhoseOwnerIsGone) {
    const Tween tween = TweenMoveX(target, 1, 1).OnComplete(&owner, [] { FAIL(); });
    // The tween belongs to owner and lives on to reach 1; just its callback goes with target.
    TweenValue(owner, value, 1, 1).OnComplete(&target, [] { FAIL(); });
    Destroy(target.object);
    RunFrames();
    EXPECT_FALSE(tween.IsActive());
    RunSeconds(2);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, LoopsRestartSwingBackOrAddUp) {
    // At 1.25 seconds the second loop is a quarter done, worth 1 of 4: Restart gives 0 + 1, Yoyo 4
    // - 1, Incremental 4 + 1.
    for (const auto& [type, expected] :
         {std::pair(LoopType::Restart, 1.0F), {LoopType::Yoyo, 3.0F}, {LoopType::Incremental, 5.0F}}) {
        value = 0;
        TweenValue(owner, value, 4, 1).SetEase(Ease::Linear).SetLoops(LoopForever, type);
        RunSeconds(1.25F);
        EXPECT_NEAR(value, expected, 1e-3F);
        KillTweens(owner);
    }
}

TEST_F(TweenTest, ASequencePlaysItsMembersInTurnOnEveryLoop) {
    int calls = 0;
    Sequence(owner)
        .Append(TweenMoveX(target, 2, 1).SetEase(Ease::Linear))
        .Join(TweenMoveY(target, 8, 0.5F))
        .AppendCallback([&] { ++calls; })
        .Append(TweenMoveX(target, 6, 1).SetEase(Ease::Linear))
        .SetLoops(2);
    // One loop lasts 2 seconds. At 1.5 x is halfway from 2 to 6; at 2.5 the second loop has
    // brought it halfway from 0 to 2.
    RunSeconds(1.5F);
    EXPECT_THAT(target.Position(), IsNear(Vec3(4, 8, 0)));
    RunSeconds(1);
    EXPECT_THAT(target.Position(), IsNear(Vec3(1, 8, 0)));
    RunSeconds(3);
    EXPECT_THAT(target.Position(), IsNear(Vec3(6, 8, 0)));
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, RewindsAndOverlappingPunchesLeaveTheStartValue) {
    TweenMove(target, {5, 5, 5}, 1);
    for (int i = 0; i < 3; ++i) {
        // A punch that took the scale left by the one before as its start would end away from 1.
        TweenPunchScale(target, Vec3(0.5F), 0.3F, 1);
        RunFrames(5);
        EXPECT_GT(target.LocalScale().x, 1.3F);
    }
    RewindTweens(target);
    RunSeconds(1);
    EXPECT_EQ(target.LocalScale(), Vec3(1));
    EXPECT_EQ(target.Position(), Vec3());
}

TEST_F(TweenTest, JumpsArcAndPathsKeepAnEvenSpeedFacingAhead) {
    TweenJump(target, {0, 0, 10}, 3, 1, 1);
    RunSeconds(0.5F);
    EXPECT_THAT(target.Position(), IsNear(Vec3(0, 3, 5)));
    RunSeconds(0.5F);

    // With SetSpeedBased the 10 is units per second, so one second ends at x = 10, past the
    // bend-free waypoint at 6.
    TweenPath(target, {{6, 0, 10}, {20, 0, 10}}, 10, {.lookAhead = 0.01F}).SetEase(Ease::Linear).SetSpeedBased();
    RunSeconds(1);
    EXPECT_THAT(target.Position(), IsNear(Vec3(10, 0, 10), 0.3F));
    EXPECT_THAT(target.Forward(), IsNear(Axis::Right));
}

} // namespace
} // namespace bw
