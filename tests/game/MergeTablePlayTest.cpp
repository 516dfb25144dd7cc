/*
 * Plays the merge table, ends the game and starts another on the same save folder, then compares
 * the blocks on both boards.
 */
#include "merge/board/BulletButton.h"
#include "merge/board/MergeController.h"
#include "playtest/Player.h"
#include "playtest/Scenario.h"
#include "playtest/TableTurns.h"
#include "playtest/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

std::vector<std::pair<int, Vec3>> BlocksAndPlaces() {
    std::vector<std::pair<int, Vec3>> blocks;
    for (const BulletButton* block : MergeController::Instance()->GetAllButtons()) {
        // Height is dropped and the rest rounded, so small offsets in a block's resting place do
        // not count as a difference.
        blocks.emplace_back(block->Level, glm::round(block->transform.Position() * Vec3(1, 0, 1)));
    }
    return blocks;
}

TEST(MergeTablePlayTest, TheBoardThatWasPlayedComesBackAfterARestart) {
    const TemporaryFolder folder;
    PlayerOptions options{.ads = AdsHabit::Accept};
    options.game.saveDir = folder.Path();
    std::vector<std::pair<int, Vec3>> played;
    {
        // This player must be gone before the second one starts from the folder, hence the inner
        // scope. The recorded blocks outlive it.
        Player player(options);
        EnterLevel(player, 4);
        ASSERT_TRUE(PlayTable(player));
        played = BlocksAndPlaces();
        EXPECT_GT(MergeController::Instance()->GetTotalCountInTable(), 50);
    }
    Player player(options);
    EnterLevel(player, 3);
    player.Frame();
    EXPECT_EQ(BlocksAndPlaces(), played);
}

} // namespace

} // namespace bw
