/*
 * Runs the installed game from the splash onwards, with real save files in a temporary folder.
 * Start replaces the world but keeps the folder, so a second call in one test acts as a restart of
 * the game. The tests then step time by frames, raise the events that buttons and play would
 * raise, and check which scene is loaded and what was saved.
 */
#include "content/Game.h"
#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/flow/SceneManagementEvents.h"
#include "core/resources/ResourceManager.h"
#include "core/save/SaveManager.h"
#include "core/soldiers/DataTransferObject.h"
#include "engine/publisher/LocalPublisher.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "support/WorldTest.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace bw {
namespace {

namespace fs = std::filesystem;

/// The whole game, on a save folder that outlives restarts.
class StartupTest : public testing::TestWithParam<int> {
protected:
    // The world goes first, while its folder still exists, and the log is checked last so that
    // errors from the shutdown count too.
    ~StartupTest() override {
        world.reset();
        fs::remove_all(folder);
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }

    /// Starts the game anew and gives the scene that follows the splash.
    int Start() {
        // Destroys the previous world, if there is one, before it builds the next.
        world.emplace();
        OpenStorage(folder);
        LocalPublisher::Provide({.shorterLevels = GetParam(), .sagaMap = 1});
        InstallGame();
        Use<Scenes>().Load(0);
        // The splash must still show after 1.9 seconds and be gone after 2.5.
        EXPECT_EQ(SceneAfter(1.9F), 0);
        return SceneAfter(0.6F);
    }

    int SceneAfter(float seconds) {
        for (float time = 0; time < seconds; time += FrameTime) {
            world->Step(FrameTime);
        }
        return Use<Scenes>().CurrentIndex();
    }

    void WinLevel() {
        GameManager::Instance()->ChangeGameState(GameState::LevelEnd);
        GameEvents::OnEndGamePlatformDeath();
        SceneAfter(0.1F);
    }

    // Variant 0 has its lobby at scene 1, the other variants at scene 2.
    const int lobby = GetParam() == 0 ? 1 : 2;
    const fs::path folder = fs::temp_directory_path() / ("brasswake_startup_" + std::to_string(getpid()));
    Log::Capture log;
    std::optional<World> world;
};

TEST_P(StartupTest, ANewPlayerGoesToTheLevelAndComesBackToTheLobby) {
    ASSERT_EQ(Start(), 3);
    EXPECT_EQ(Use<Preferences>().GetInt("SagaMap"), 1);
    GameEvents::OnBulletsRanOut();
    SceneManagementEvents::OnRestartLevelButtonPressed();
    ASSERT_EQ(SceneAfter(0.1F), 3);
    WinLevel();
    const int money = ResourceManager::Instance()->TotalMoney();
    SceneManagementEvents::OnNextLevelButtonPressed();
    EXPECT_EQ(SceneAfter(0.1F), lobby);

    ASSERT_EQ(Start(), lobby);
    EXPECT_EQ(SaveManager::Instance()->LevelIndex(), 2);
    // Without this, the next check would also pass if no money had been earned or saved.
    EXPECT_GT(money, 0);
    EXPECT_EQ(ResourceManager::Instance()->TotalMoney(), money);
    EXPECT_EQ(DataTransferObject::Instance()->GetUnlockedSoldiers().size(), 1);
    SceneManagementEvents::OnPlayButtonPressed();
    EXPECT_EQ(SceneAfter(0.1F), 3);
}

TEST_P(StartupTest, ADamagedSaveGetsPastTheSplash) {
    // Each round damages the save that its win has left. The second round's Start meets the
    // truncated files, and the Start after the loop meets the ones filled with question marks.
    for (const bool isTruncated : {true, false}) {
        ASSERT_EQ(Start(), 3);
        WinLevel();
        world.reset();
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            if (isTruncated) {
                fs::resize_file(file, file.file_size() / 3);
            } else {
                std::ofstream(file.path()) << std::string(5000, '?');
            }
        }
    }
    EXPECT_EQ(Start(), 3);
}

INSTANTIATE_TEST_SUITE_P(AllVariants, StartupTest, testing::Values(0, 1, 2));

} // namespace

} // namespace bw
