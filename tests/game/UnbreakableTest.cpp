/*
 * Strains the game with random play, kills, spoilt values, broken files and a full disk, and
 * checks that it can still be played and what its save still holds. Several tests work in phases
 * on one folder: a player in a block of its own leaves a save behind, and a later player starts
 * from it. The last test repeats one campaign and compares the results down to the next random
 * number.
 */
#include "core/save/SaveManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Random.h"
#include "playtest/Campaign.h"
#include "playtest/Kills.h"
#include "playtest/Monkey.h"
#include "playtest/Scenario.h"
#include "playtest/SpoiltSaves.h"
#include "playtest/TemporaryFolder.h"
#include "support/FullDisk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace bw {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

PlayerOptions OnSaveIn(const TemporaryFolder& folder) {
    return {.game = {.saveDir = folder.Path(), .seed = 1}, .ads = AdsHabit::Accept};
}

TEST(UnbreakableTest, TheMonkeyLeavesAGameThatCanBeWon) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        EXPECT_NO_THROW(PlayMonkeyGame({.game = {.seed = seed}}, 2)) << "seed " << seed;
    }
}

TEST(UnbreakableTest, EachSeedPlaysOnAnEmptySaveOfItsOwnAndNoTwoMonkeyRunsShareAGame) {
    const TemporaryFolder folder;
    PlayerOptions options{.game = {.saveDir = folder.Path()}};
    std::vector<std::pair<std::uint64_t, fs::path>> played;
    // Plays nothing: it notes the seed and folder it was given and leaves a save.db there. The
    // options above set no seed, so ForEachSeed must have filled it in before it is dereferenced
    // here.
    const auto play = [&played](const PlayerOptions& game) {
        played.emplace_back(*game.game.seed, game.game.saveDir);
        fs::create_directories(game.game.saveDir);
        std::ofstream(game.game.saveDir / "save.db") << "played";
        return std::string();
    };
    ForEachSeed(options, {3, 4}, play);
    EXPECT_EQ(played, (std::vector<std::pair<std::uint64_t, fs::path>>{{3, folder.Path() / "seed-3"},
                                                                       {4, folder.Path() / "seed-4"}}));
    // The folder seed-4 already holds a save from the round above, and a seed must not be played
    // on top of it.
    EXPECT_THROW(ForEachSeed(options, {4}, play), PlaytestFailure);

    std::set<std::uint64_t> seeds;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        // Game 0 keeps the seed itself; the later games of a seed get derived ones.
        EXPECT_EQ(MonkeyGameSeed(seed, 0), seed);
        for (int game = 0; game < 6; ++game) {
            seeds.insert(MonkeyGameSeed(seed, game));
        }
    }
    // 50 seeds with 6 games each make 300. A smaller set would mean that two games share a seed.
    EXPECT_EQ(seeds.size(), 300U);
}

TEST(UnbreakableTest, EveryPaymentIsCommittedWithWhatItBuys) {
    Player player({.ads = AdsHabit::Accept});
    EnterLobby(player, 5);
    const Ledger& ledger = Use<Ledger>();
    PlayCampaign(player, 2);
    // Enough payments must have been made for the campaign to be a real trial.
    EXPECT_GT(ledger.Payments(), 20);

    SaveManager& save = *SaveManager::Instance();
    // The counterproof: money that shrinks by 1 with nothing bought must fail the very next frame,
    // which shows that payments are really being checked.
    save.SaveMoneyData(save.LoadMoneyAmount() - 1);
    EXPECT_THROW(player.Frame(), PlaytestFailure);
}

TEST(UnbreakableTest, AKillLeavesTheSaveOfAWholeFrame) {
    const TemporaryFolder folder;
    const KillReport report = KillCampaign(OnSaveIn(folder), 6);
    // Without a level won and a payment made, the kills would have had little to destroy.
    EXPECT_GT(report.level, 1);
    EXPECT_GT(report.payments, 0);
}

TEST(UnbreakableTest, ExtremeAndWrongTypedSavedValuesCanBePlayedOn) {
    const SaveContents sound = PlayForFullSave();
    // The highest and the lowest numbers under every key, a list of the wrong shape, and a mixture.
    for (const std::uint64_t seed : {1, 2, 11, 17}) {
        EXPECT_NO_THROW(PlaySpoiltSave({.game = {.seed = seed}}, sound)) << "seed " << seed;
    }
}

TEST(UnbreakableTest, ATruncatedOrGarbledSaveGivesWayToTheLastGoodStart) {
    const TemporaryFolder folder;
    {
        Player player(OnSaveIn(folder));
        EnterLobby(player, 4);
    }
    { const Player goodStart(OnSaveIn(folder)); }
    // By now one player has reached level 4 and a second has started from that intact save, which
    // gives the game a good start to return to.
    const fs::path save = folder.Path() / "save.db";
    // Two kinds of damage: one file keeps its first half, the other is replaced by 5000 equal
    // bytes.
    fs::resize_file(save, fs::file_size(save) / 2);
    std::ofstream(folder.Path() / "preferences.db") << std::string(5000, '\xA7');

    Player player(OnSaveIn(folder));
    EXPECT_EQ(PlayCampaign(player, 1).back().level, 4);
    // The spoilt files must stay in the folder under a numbered name.
    EXPECT_TRUE(fs::exists(folder.Path() / "save.db.damaged-1"));
    EXPECT_TRUE(fs::exists(folder.Path() / "preferences.db.damaged-1"));
}

TEST(UnbreakableTest, WhatIsWonWhileTheDiskIsFullIsSavedOnceThereIsRoom) {
    const TemporaryFolder folder;
    SaveContents won;
    {
        Player player(OnSaveIn(folder));
        PlayCampaign(player, 1);
        {
            // The disk is full for as long as this object lives, so there is room again after the
            // block while the same player is still running.
            const FullDisk fullDisk;
            PlayCampaign(player, 1);
        }
        // One warning for the whole time without room, not one for each save that fails.
        EXPECT_THAT(player.Logged().warnings, Contains(HasSubstr("playing on from memory")).Times(1));
        // Taken from the running game; the next player must find the same in the folder after this
        // one is gone.
        won = SaveContents::Current();
    }
    const Player next(OnSaveIn(folder));
    EXPECT_TRUE(SaveContents::Current() == won);
}

TEST(UnbreakableTest, OneSeedGivesOneCampaignWithOrWithoutDrawing) {
    constexpr int FramesPerPicture = 120;
    const TemporaryFolder shots;
    const auto play = [&shots](std::uint64_t seed, bool isDrawn) {
        Player player({{.seed = seed, .size = {180, 320}}, AdsHabit::Accept, isDrawn ? shots.Path() : ""});
        // The counter lives in the closure, hence mutable. A drawn run takes pictures after frames
        // 120, 240 and so on; an undrawn run takes none.
        player.afterFrame = [isDrawn, frame = 0]() mutable {
            if (isDrawn && ++frame % FramesPerPicture == 0) {
                Use<Renderer>().SetQuality(RenderQuality::Software());
                Use<Renderer>().Capture();
            }
        };
        EnterLobby(player, 3);
        const std::vector<LevelReport> reports = PlayCampaign(player, 1);
        // The next random number gives away a run that used more or fewer numbers, even if
        // reports, time and save agree.
        return std::tuple(reports, player.Seconds(), SaveContents::Current().Digest(), Random::Stream().Next());
    };
    const auto first = play(7, false);
    EXPECT_EQ(play(7, false), first);
    EXPECT_EQ(play(7, true), first);
    // Another seed must differ, or the equalities above would prove nothing.
    EXPECT_NE(play(8, false), first);
}

} // namespace
} // namespace bw
