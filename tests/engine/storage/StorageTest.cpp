/*
 * Checks what reaches the disk when a game closes, is killed, or meets a damaged file, a full disk
 * or a missing folder. Most tests write one number to both the save and the preferences, run a
 * frame so that it is committed, and reopen the folder to compare the pair. Reopening takes two
 * forms: a tidy one, where the old world is closed first, and one from a copy of the files taken
 * while the world still runs. The second form moves the fixture's folder to that copy, so later
 * steps of a test work on the newest one.
 */
#include "engine/storage/Storage.h"

#include "engine/Errors.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "support/FullDisk.h"
#include "support/WorldTest.h"

#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace bw {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

enum class Kind { Foot, Tank };

// SavedFields hands the storage pointers to the members to save, and the defaulted comparison lets
// a loaded value be checked whole.
struct Base {
    int stage = 0;
    std::string name;
    static constexpr auto SavedFields = std::tuple{&Base::stage, &Base::name};
    bool operator==(const Base&) const = default;
};

// std::map needs a strict order on its keys: x decides, and y settles ties, so {2, -1} comes
// before {2, 0}.
struct CellOrder {
    bool operator()(Vec2Int a, Vec2Int b) const { return std::tie(a.x, a.y) < std::tie(b.x, b.y); }
};

class StorageTest : public testing::Test {
protected:
    void TearDown() override {
        // The world must go before its folder, so that closing it still finds its files. The error
        // check comes last to cover that close as well.
        world.reset();
        fs::remove_all(root);
        EXPECT_THAT(log.errors, IsEmpty());
    }

    void Start() {
        // emplace destroys a world that is still there before it builds the next, so a second
        // Start is a tidy close and reopen.
        world.emplace();
        OpenStorage(folder);
    }
    void Buy(int count) {
        // Both writes fall in the same frame, so a pair that differs after a restart means they
        // were not committed together.
        Use<SaveFile>().Save("paid", count);
        Use<Preferences>().SetInt("bought", count);
        world->Step(FrameTime);
    }
    static std::pair<int, int> Purchases() {
        return {Use<SaveFile>().Load("paid", 0), Use<Preferences>().GetInt("bought")};
    }
    /// Starts again from the files as they are now, with no chance to close them, after `meddle` has had its way.
    void StartAsIfKilled(const std::function<void()>& meddle = {}) {
        const fs::path copy = root / ("killed" + std::to_string(++kills));
        // The copy has to come before Start, whose emplace closes the running world and may let it
        // write. By then folder names the copy, so such a late write lands in the old folder.
        fs::copy(folder, copy);
        folder = copy;
        if (meddle) {
            meddle();
        }
        Start();
    }
    /// Spoils the save, and its log, where a kill leaves one.
    void Damage() const {
        std::ofstream(folder / "save.db", std::ios::binary) << "garbage";
        fs::remove(folder / "save.db-wal");
    }
    static std::string Contents(const fs::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
    /// Every file in the folder, with a digest of what it holds.
    std::map<std::string, std::size_t> Files() const {
        std::map<std::string, std::size_t> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            files[entry.path().filename().string()] = std::hash<std::string>()(Contents(entry.path()));
        }
        return files;
    }
    /// While commits fail, one is tried again every half second.
    void AwaitRetry() {
        for (int frame = 0; frame < 30; ++frame) {
            world->Step(FrameTime);
        }
    }
    static SaveProblem Health() { return World::Current().Find<StorageHealth>()->Problem(); }

    Log::Capture log;
    // The process id keeps test runs side by side apart. It is read once, before a test forks, so
    // the child works in its parent's folder.
    const fs::path root = fs::temp_directory_path() / ("brasswake-storage-" + std::to_string(getpid()));
    // The space, question mark and percent sign would be misread if the path were taken for a URI
    // without escaping.
    fs::path folder = root / "a save?100%";
    std::optional<World> world;
    int kills = 0;
};

TEST_F(StorageTest, EveryKindOfValueSurvivesARestart) {
    const auto values = std::tuple{-7,
                                   true,
                                   -3000.25F,
                                   std::string("it's \"so\"; --"),
                                   DateTime(std::chrono::seconds(1'800'000'000)),
                                   std::vector{true, false},
                                   std::vector<std::string>{"Rifle", ""},
                                   std::map<Kind, int>{{Kind::Tank, 4}},
                                   std::map<Vec2Int, int, CellOrder>{{{2, -1}, 3}},
                                   Base{2, "Dock"}};
    // The type's name keeps the ten keys apart, and the text before it would break a query that
    // had keys pasted into it.
    const auto key = [](const auto& value) { return std::string("'); DROP TABLE entries; ") + typeid(value).name(); };
    Start();
    // No frame runs between these saves and the restart, so closing the world has to write them.
    std::apply([&](const auto&... value) { (Use<SaveFile>().Save(key(value), value), ...); }, values);
    Start();
    const auto check = [&]<class T>(const T& value) { EXPECT_TRUE(Use<SaveFile>().Load<T>(key(value)) == value); };
    std::apply([&](const auto&... value) { (check(value), ...); }, values);
    EXPECT_THAT(log.warnings, IsEmpty());

    Buy(1);
    Use<SaveFile>().DeleteAll();
    Use<Preferences>().DeleteKey("bought");
    Start();
    EXPECT_EQ(Purchases(), std::pair(0, 0));
}

TEST_F(StorageTest, AValueOfTheWrongTypeReadsAsItsDefaultAndIsLoggedOnce) {
    world.emplace();
    auto& save = Use<SaveFile>();
    save.Save("text", "many");
    // The first element would fit Base's int, but the second cannot fit its string. The whole
    // default must come back, not a Base with stage 1.
    save.Save("half", std::vector{1, 2});
    // 2^40 is a number, just too large for an int, so it is clamped to the largest int and adds no
    // warning to the two below.
    save.Save("huge", std::int64_t{1} << 40);
    EXPECT_EQ(save.Load("text", 3), 3);
    // A second read with another default returns that default, so the first answer is not kept,
    // and the warning is not repeated.
    EXPECT_EQ(save.Load("text", 4), 4);
    EXPECT_EQ(save.Load("half", Base{9, "Default"}), (Base{9, "Default"}));
    EXPECT_EQ(save.Load("huge", 0), std::numeric_limits<int>::max());
    EXPECT_THAT(log.warnings, testing::ElementsAre(HasSubstr("text"), HasSubstr("half")));
    EXPECT_EQ(SaveValue::FromText("[1, {"), SaveValue{});
}

TEST_F(StorageTest, AKillNeverPartsTheSaveFromThePreferences) {
    for (int round = 0; round < 20; ++round) {
        // The world is closed before the fork, so the child does not inherit open storage.
        world.reset();
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t game = fork();
        if (game == 0) {
            Start();
            Buy(Purchases().first + 1);
            close(started[1]);
            while (true) {
                Buy(Purchases().first + 1);
            }
        }
        // read returns 0 once no process holds the write end, so the parent must give up its own
        // or it would wait forever. The child closes its end after its first purchase, which is
        // how the parent knows that one commit is done.
        close(started[1]);
        char nothing = 0;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // The kill comes from 100 microseconds after the signal in round 0 to 2703 in round 19, so
        // it falls at different points of a commit.
        usleep(100 + 137 * round);
        kill(game, SIGKILL);
        // The child must be gone before the parent opens the same folder.
        waitpid(game, nullptr, 0);

        Start();
        // Each round commits at least one more purchase than the last, so after round 0 the count
        // is 1 or more, and after round 19 it is 20 or more.
        EXPECT_GT(Purchases().first, round);
        EXPECT_EQ(Purchases().first, Purchases().second);
    }
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(StorageTest, ADamagedSaveIsSetAsideAndItsGoodCopyRestored) {
    Start();
    Buy(1);
    Start();
    // In turn: other content, an empty file, one cut to half its length, and one of unchanged
    // length with 64 bytes overwritten from offset 4096.
    const std::vector<std::function<std::string(std::string)>> damages{
        [](const std::string&) { return "garbage"; },
        [](const std::string&) { return ""; },
        [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); },
        [](std::string bytes) { return bytes.replace(4096, 64, 64, '\x7F'); },
    };
    std::vector<std::string> damaged;
    for (const auto& damage : damages) {
        Buy(2);
        // A tidy close keeps a copy of what it closes on.
        world.reset();
        damaged.push_back(damage(Contents(folder / "save.db")));
        std::ofstream(folder / "save.db", std::ios::binary) << damaged.back();
        Start();
        EXPECT_EQ(Purchases().first, 2) << "damage " << damaged.size();
    }
    // The numbers count up from 1, so a later damaged save does not replace an earlier one, and
    // the bytes are kept as they were found.
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(Contents(folder / ("save.db.damaged-" + std::to_string(i + 1))), damaged[i]);
    }

    // A game that is killed leaves the copy of its start.
    Buy(3);
    // The 3 was bought after the last start, so the restored copy still says 2.
    StartAsIfKilled([this] { Damage(); });
    EXPECT_EQ(Purchases().first, 2);
}

TEST_F(StorageTest, AFreshInstallKeepsAGoodCopyOnceItsFirstCommitIsMade) {
    Start();
    Buy(1);
    StartAsIfKilled([this] { Damage(); });
    EXPECT_EQ(Purchases(), std::pair(1, 1));
}

TEST_F(StorageTest, ADamagedSaveWithNoGoodCopyStartsAfresh) {
    fs::create_directories(folder);
    std::ofstream(folder / "save.db") << "garbage";
    Start();
    EXPECT_THAT(log.warnings, Contains(HasSubstr("damaged")));
    Buy(1);
    StartAsIfKilled();
    EXPECT_EQ(Purchases(), std::pair(1, 1));
}

TEST_F(StorageTest, AFullDiskIsLoggedOnceAndTheNextCommitTriesAgain) {
    Start();
    Buy(1);
    world.reset();
    std::optional<FullDisk> fullDisk(std::in_place);
    Start();
    const auto atStart = Purchases();
    // Cleared so that the count below covers just the two failed commits, which share one warning.
    log.warnings.clear();
    Buy(2);
    Buy(3);
    EXPECT_EQ(Health(), SaveProblem::DiskFull);
    fullDisk.reset();
    EXPECT_EQ(atStart, std::pair(1, 1));
    EXPECT_THAT(log.warnings, SizeIs(1));

    AwaitRetry();
    EXPECT_EQ(Health(), SaveProblem::None);
    StartAsIfKilled();
    EXPECT_EQ(Purchases(), std::pair(3, 3));
}

TEST_F(StorageTest, AFailedCommitLeavesTheFolderAsItWas) {
    Start();
    Buy(1);
    Start();
    world.reset();
    // The second pass spoils the save first, so opening it on the full disk has a restore to
    // attempt, and that too must leave the files alone.
    for (const bool isDamaged : {false, true}) {
        if (isDamaged) {
            Damage();
        }
        const auto before = Files();
        {
            const FullDisk fullDisk;
            Start();
            Buy(2);
            // Only the close inside the full disk's scope is to be heard; its warning names the
            // values that are lost.
            log.warnings.clear();
            world.reset();
        }
        EXPECT_EQ(Files(), before) << (isDamaged ? "damaged" : "sound");
        EXPECT_THAT(log.warnings, ElementsAre(AllOf(HasSubstr("the disk is full"), HasSubstr("paid 2"),
                                                    HasSubstr("preferences: bought 2"))));
        // Reading gives the committed 1 in both passes, even with save.db spoiled, and changes no
        // file.
        EXPECT_EQ(ReadStorage(folder).save.at("paid"), SaveValue::From(1));
        EXPECT_EQ(Files(), before);
    }
    Start();
    EXPECT_EQ(Purchases(), std::pair(1, 1));
}

TEST_F(StorageTest, AFolderThatCannotBeMadeIsUsedOnceItCan) {
    // A plain file where root should be a directory keeps the folder below it from being made.
    std::ofstream(root) << "a file in the folder's way";
    Start();
    Buy(1);
    EXPECT_THAT(log.warnings, SizeIs(1));
    EXPECT_EQ(Health(), SaveProblem::FolderMissing);
    fs::remove(root);
    AwaitRetry();
    EXPECT_EQ(Health(), SaveProblem::None);

    // Nor is a folder lost that goes while the game runs.
    fs::remove_all(folder);
    Buy(2);
    StartAsIfKilled();
    EXPECT_EQ(Purchases(), std::pair(2, 2));

    // Nor what was written before it went, when something stands in its place for a while.
    Use<SaveFile>().Save("kept", 7);
    Use<Preferences>().SetInt("keptToo", 8);
    world->Step(FrameTime);
    fs::remove_all(folder);
    std::ofstream(folder) << "a file in the folder's way";
    Buy(3);
    EXPECT_EQ(Health(), SaveProblem::FolderMissing);
    // Retries in this stretch still find the file in the way, and must not be the last ones.
    AwaitRetry();
    fs::remove(folder);
    AwaitRetry();
    EXPECT_EQ(Health(), SaveProblem::None);
    StartAsIfKilled();
    EXPECT_EQ(Purchases(), std::pair(3, 3));
    // These were committed to the folder that was removed, so the new one has them only if the
    // retry writes more than the latest change.
    EXPECT_EQ(Use<SaveFile>().Load("kept", 0), 7);
    EXPECT_EQ(Use<Preferences>().GetInt("keptToo"), 8);
}

TEST_F(StorageTest, ASaveThatWasNotReadIsNeverWrittenOver) {
    Start();
    Buy(50);
    world.reset();
    // The game opens with no save.db in place, and the file returns while it runs. The purchase of
    // 1 must then not replace the 50.
    fs::rename(folder / "save.db", root / "away.db");
    Start();
    fs::rename(root / "away.db", folder / "save.db");
    Buy(1);
    Start();
    EXPECT_EQ(Purchases(), std::pair(50, 50));
}

TEST_F(StorageTest, ASecondCopyOnTheSameSaveIsRefused) {
    Start();
    // OpenStorage is called directly because Start would first close the world that holds the
    // folder.
    EXPECT_THAT([this] { OpenStorage(folder); }, testing::ThrowsMessage<StartupError>(HasSubstr("Another copy")));
}

} // namespace
} // namespace bw
