/*
 * Checks what a crowded run costs: how many heap allocations 200 steady frames make, and how draw
 * calls and triangles react when the formation grows. The replaced operator new feeds a counter
 * that the first test reads before and after its frames. The second test compares two captures of
 * one renderer.
 */
#include "engine/render/Renderer.h"
#include "playtest/Player.h"
#include "playtest/TemporaryFolder.h"
#include "run/formation/SnakeController.h"
#include "support/FullFormation.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Kept per thread, so the test compares only what its own thread allocates.
thread_local long allocations = 0;

} // namespace

// These replace the allocator of this whole test program, only to count.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++allocations;
    // malloc(0) may return null, which the throwing form below would turn into bad_alloc.
    return std::malloc(std::max<std::size_t>(size, 1));
}

void* operator new(std::size_t size) {
    void* memory = operator new(size, std::nothrow);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace bw {
namespace {

TEST(RunCostTest, ASteadyFrameAllocatesNothing) {
    Player player({});
    FullFormation::Enter(player, 12);
    // Proves that the counting operator new is in use; otherwise a difference of zero would mean
    // nothing.
    ASSERT_GT(allocations, 0);
    const long before = allocations;
    for (int frame = 0; frame < 200; ++frame) {
        FullFormation::Weave(player);
    }
    EXPECT_EQ(allocations - before, 0);
}

TEST(RunCostTest, MoreBulletsTakeNoMoreDrawCalls) {
    const TemporaryFolder shots;
    Player player({.shots = shots.Path()});
    FullFormation::Enter(player, 15);
    Renderer& renderer = Use<Renderer>();
    renderer.SetQuality(RenderQuality::Software());
    renderer.Capture();
    const FrameStats few = renderer.Stats();

    SnakeController::Instance()->IncreaseLength(SnakeController::MaxAllowedWidth * 45, false);
    renderer.Capture();
    EXPECT_GT(renderer.Stats().triangles, few.triangles + 10'000);
    EXPECT_EQ(renderer.Stats().drawCalls, few.drawCalls);
}

} // namespace
} // namespace bw
