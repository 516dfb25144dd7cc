/*
 * Checks that ParallelFor runs each index exactly once with fewer or more threads than usual, does
 * nothing for an empty range, and reports a failure to the caller. Counters are atomic because the
 * work may run on several threads at once.
 */
#include "engine/platform/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace bw {
namespace {

TEST(ParallelTest, RunsEachIndexOnceWhateverTheThreads) {
    for (const int threads : {1, 3, 64}) {
        std::vector<std::atomic<int>> runs(100);
        ParallelFor(
            static_cast<int>(runs.size()), [&](int i) { ++runs[static_cast<std::size_t>(i)]; }, threads);
        for (const std::atomic<int>& count : runs) {
            EXPECT_EQ(count, 1) << threads << " threads";
        }
    }
    int calls = 0;
    ParallelFor(0, [&](int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(ParallelTest, AFailureComesBackAfterTheRestHaveRun) {
    std::atomic<int> runs = 0;
    const auto work = [&](int i) {
        // Counted before the throw, so index 7 is included in the 40.
        ++runs;
        if (i == 7) {
            throw std::runtime_error("seven");
        }
    };
    EXPECT_THROW(ParallelFor(40, work, 4), std::runtime_error);
    EXPECT_EQ(runs, 40);
}

} // namespace
} // namespace bw
