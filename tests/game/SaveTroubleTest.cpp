/*
 * Makes saving fail on a small mounted disk, by filling it or by making it read-only, and checks
 * what the player is told, what stays in the files and what is written once saving works again.
 * Both disk tests first win a level with SaveAfterOneLevel, then break the disk and start a second
 * player on the same folder. The last test needs no such disk: it overwrites a save by hand.
 */
#include "core/save/SaveManager.h"
#include "core/save/SaveProblemBanner.h"
#include "engine/scene/Template.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "playtest/Campaign.h"
#include "playtest/Player.h"
#include "playtest/TemporaryFolder.h"
#include "support/SmallDisk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace bw {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// The banner's words, or nothing while it is hidden.
std::string Banner() {
    const SaveProblemBanner* banner = FindFirst<SaveProblemBanner>();
    return banner && banner->banner->ActiveInHierarchy() ? banner->label->GetText() : "";
}

/// Every file in the folder, with a digest of what it holds.
std::map<std::string, std::size_t> Files(const fs::path& folder) {
    std::map<std::string, std::size_t> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::ifstream stream(entry.path(), std::ios::binary);
        // Comparing two of these maps reveals an added, a removed and an altered file alike.
        files[entry.path().filename().string()] =
            std::hash<std::string>()({std::istreambuf_iterator<char>(stream), {}});
    }
    return files;
}

int SavedLevel(const fs::path& folder) {
    int level = 0;
    ReadStorage(folder).save.at("LevelIndexData").ReadInto(level);
    return level;
}

class SaveTroubleTest : public testing::Test {
protected:
    void SetUp() override {
        // Without the mount the disk cannot be filled or locked, so the test is skipped with the
        // reason that the disk gives.
        if (!disk.IsMounted()) {
            GTEST_SKIP() << disk.Refusal();
        }
    }

    PlayerOptions OnSaveIn(const fs::path& folder) const {
        return {.game = {.saveDir = folder, .seed = 1}, .ads = AdsHabit::Accept};
    }
    /// A save that has won its first level.
    fs::path SaveAfterOneLevel(const std::string& name) {
        const fs::path folder = disk.Root() / name;
        Player player(OnSaveIn(folder));
        PlayCampaign(player, 1);
        // End throws when progress is left unsaved, which must not happen while the disk still
        // works.
        player.End();
        return folder;
    }

    // Declared before the disk, whose path lies inside it, so it is built first and destroyed
    // last.
    const TemporaryFolder place;
    SmallDisk disk{place.Path() / "disk"};
};

// One way to break the disk and to undo it, with the exact banner text it must produce. The name
// also serves as the save folder's name, so each trouble gets a save of its own.
struct Trouble {
    const char* name;
    void (*cause)(SmallDisk&);
    void (*mend)(SmallDisk&);
    const char* wording;
};

const std::array Troubles{
    Trouble{"full", [](SmallDisk& disk) { disk.Fill(); }, [](SmallDisk& disk) { disk.Free(); },
            "Progress can't be saved: storage full"},
    Trouble{"read-only", [](SmallDisk& disk) { disk.SetReadOnly(true); },
            [](SmallDisk& disk) { disk.SetReadOnly(false); }, "Progress can't be saved: folder is read-only"},
};

TEST_F(SaveTroubleTest, TheBannerSaysWhyFromTheFirstFailedCommitUntilOneSucceeds) {
    for (const Trouble& trouble : Troubles) {
        const fs::path folder = SaveAfterOneLevel(trouble.name);
        const auto before = Files(folder);
        trouble.cause(disk);
        Player player(OnSaveIn(folder));
        player.Frame();
        EXPECT_EQ(Banner(), "") << trouble.name << ": nothing has failed yet";

        PlayCampaign(player, 1);
        EXPECT_EQ(Banner(), trouble.wording) << trouble.name;
        EXPECT_EQ(Files(folder), before) << trouble.name;

        // What was won meanwhile reaches the file with the first commit that can be made.
        trouble.mend(disk);
        // No further win is needed: within half a second the game commits again by itself.
        player.Wait(0.5F);
        EXPECT_EQ(Banner(), "") << trouble.name;
        // The setup won level 1 and the broken disk saw level 2 won, so the next level to play is
        // 3.
        EXPECT_EQ(SavedLevel(folder), 3) << trouble.name;
        PlayCampaign(player, 1);
        EXPECT_NO_THROW(player.End()) << trouble.name;
        EXPECT_EQ(SavedLevel(folder), 4) << trouble.name;
    }
}

TEST_F(SaveTroubleTest, AGameThatClosesWhileTheSaveFailsSaysWhatIsLostAndLeavesTheFileAsItWas) {
    const fs::path folder = SaveAfterOneLevel("closing");
    const auto before = Files(folder);
    disk.Fill();
    Player player(OnSaveIn(folder));
    // Levels 2 and 3 are won in memory only. The warning therefore speaks of LevelIndexData 4,
    // while the file stays at 2.
    PlayCampaign(player, 2);
    EXPECT_THAT([&player] { player.End(); },
                testing::ThrowsMessage<PlaytestFailure>(
                    AllOf(HasSubstr("not saved: the wins of levels 2 to 3"), HasSubstr("money"))));
    EXPECT_THAT(player.Logged().warnings, Contains(AllOf(HasSubstr("Progress lost"), HasSubstr("the disk is full"),
                                                         HasSubstr("LevelIndexData 4"), HasSubstr("MoneyResource"))));
    EXPECT_EQ(Files(folder), before);
    disk.Free();
    EXPECT_EQ(SavedLevel(folder), 2);
}

TEST(SaveCopyTest, AFreshInstallWhoseSaveIsDamagedAfterItsFirstLevelComesBackAtLevelTwo) {
    const TemporaryFolder folder;
    const PlayerOptions options{.game = {.saveDir = folder.Path(), .seed = 1}};
    {
        // This player lives in a block of its own, so it is gone before its files are spoilt.
        Player player(options);
        PlayCampaign(player, 1);
        player.End();
    }
    // Opening the stream empties the file, so nothing of the old save is left in it. The log
    // beside it is removed too, so level 2 can only come back from a copy kept elsewhere.
    std::ofstream(folder.Path() / "save.db", std::ios::binary) << "garbage";
    fs::remove(folder.Path() / "save.db-wal");

    Player player(options);
    player.Frame();
    EXPECT_EQ(SaveManager::Instance()->LevelIndex(), 2);
    EXPECT_THAT(player.Logged().warnings, Contains(HasSubstr("Using the good copy")));
}

} // namespace
} // namespace bw
