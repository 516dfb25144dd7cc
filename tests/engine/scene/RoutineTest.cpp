/*
 * Checks how routines start, wait, nest, stop and fail. A component offers small coroutines that
 * add a letter to a string as they pass each point, so the string shows how far a routine got
 * after a given number of frames.
 */
#include "support/WorldTest.h"

namespace bw {
namespace {

class Runner : public Component {
public:
    std::string trace;
    bool isOpen = false;

    Routine Outer() {
        trace += 'a';
        co_await Seconds(0.5F);
        co_await Inner();
        trace += 'd';
    }

    Routine Inner() {
        trace += 'b';
        co_await Until([this] { return isOpen; });
        trace += 'c';
    }

    Routine SwitchItselfOff() {
        co_await NextFrame();
        // Deactivating the object ends the routine, but the code already running carries on to its
        // next wait, so 'a' is added and 'b' never is.
        object.SetActive(false);
        trace += 'a';
        co_await NextFrame();
        trace += 'b';
    }

    Routine Throw() {
        co_await NextFrame();
        throw GameError("broken");
    }

    Routine CallThrow() {
        co_await Throw();
        trace += 'x';
    }
};

class RoutineTest : public WorldTest {
protected:
    Runner& runner = NewObject().Add<Runner>();
};

TEST_F(RoutineTest, RunsAtOnceThenWaitsForScaledTimeConditionsAndOtherSequences) {
    const RoutineHandle handle = runner.StartRoutine(runner.Outer());
    EXPECT_EQ(runner.trace, "a");
    runner.SetEnabled(false);
    Time::SetScale(0.5F);
    // Half a second of scaled time at half speed lasts one real second, or 60 frames, so the wait
    // is still pending after 59. Disabling the component does not stop the routine.
    RunFrames(59);
    EXPECT_EQ(runner.trace, "a");
    RunFrames();
    EXPECT_EQ(runner.trace, "ab");
    runner.isOpen = true;
    // Once the condition holds, the inner routine finishes and the outer one resumes within the
    // same frame.
    RunFrames();
    EXPECT_EQ(runner.trace, "abcd");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StoppingAndEvenABriefDeactivationEndIt) {
    runner.StartRoutine(runner.Outer()).Stop();
    // Each start runs up to the first wait at once, which gives the two letters. Reactivating the
    // object does not revive the routine.
    runner.StartRoutine(runner.Outer());
    runner.object.SetActive(false);
    runner.object.SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(runner.trace, "aa");
}

TEST_F(RoutineTest, StoppedFromInsideItRunsOnToItsNextWait) {
    runner.StartRoutine(runner.SwitchItselfOff());
    RunFrames(5);
    EXPECT_EQ(runner.trace, "a");
}

TEST_F(RoutineTest, AFaultEndsItAndItsCallersAndIsLoggedOnce) {
    runner.StartRoutine(runner.CallThrow());
    RunFrames(5);
    EXPECT_EQ(runner.trace, "");
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr("broken")));
}

} // namespace
} // namespace bw
