/*
 * Plays whole levels twice, once idle and once steered, and compares the bullets left at the end.
 */
#include "playtest/Player.h"
#include "playtest/RunTurns.h"
#include "playtest/Scenario.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

RunReport Play(int variant, int level, bool isIdle) {
    // Both runs of a level start from seed 1 with a new player, so only the steering differs.
    Player player({.game = {.seed = 1, .shorterLevels = variant}});
    EnterLevel(player, level);
    return PlayRun(player, isIdle);
}

TEST(RunPlayTest, AnyoneGetsThroughTheFirstLevelsButSteeringPays) {
    for (const auto& [variant, level] : {std::pair(0, 1), {1, 2}, {1, 5}}) {
        SCOPED_TRACE(level);
        const RunReport careless = Play(variant, level, true);
        const RunReport steered = Play(variant, level, false);
        EXPECT_GT(careless.bulletsLeft, 0);
        // Strictly more than double: with 40 bullets left when idle, 80 when steered would not
        // pass.
        EXPECT_GT(steered.bulletsLeft, 2 * careless.bulletsLeft);
        EXPECT_GE(steered.bulletsLeft, 3 * steered.startBullets);
    }
}

} // namespace
} // namespace bw
