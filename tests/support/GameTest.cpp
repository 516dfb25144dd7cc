/*
 * Prepares the game for rule tests: the constructor installs it, starts the persistent managers
 * and picks a variant, after which LoadLevel or LoadLobby builds a small scene around what a test
 * adds. Both go through LoadScene, which returns once the new scene has played its first frames.
 */
#include "support/GameTest.h"

#include "content/Game.h"
#include "content/core/LevelManagers.h"
#include "content/core/SceneBasics.h"
#include "content/core/StartupScene.h"
#include "core/ads/AdManager.h"
#include "core/flow/GameManager.h"
#include "core/levels/LevelManager.h"
#include "engine/scene/Scenes.h"

namespace bw {
namespace {

constexpr int TestSceneIndex = 100;

} // namespace

GameTest::GameTest() {
    InstallGame();
    // The lines below reach their managers through Instance(), so the startup scene must have been
    // loaded by then.
    LoadScene(BuildStartupManagers);
    SetVariant(0);
    AdManager::Instance()->Initialize();
}

void GameTest::SetLevel(int level) {
    Save().SaveLevelIndexData(level);
}

void GameTest::SetVariant(int variant) {
    LevelManager::Instance()->SetVariant(variant);
    LevelManager::Instance()->CalculateSoldierUnlockAt();
}

void GameTest::LoadLevel(const Template<>& build) {
    LoadScene([build](SceneObject& root) {
        BuildLevelManagers(root, BuildSceneBasics(root));
        if (build) {
            build(root);
        }
        // Added last, so that the managers and the test's own objects are already in the scene
        // when it arrives.
        root.AddChild("GameManager").Add<GameManager>();
    });
}

void GameTest::LoadLobby(const Template<>& build) {
    LoadScene([build](SceneObject& root) {
        BuildSceneBasics(root);
        BuildSoldierWardrobe(root);
        if (build) {
            build(root);
        }
    });
}

void GameTest::WatchVideo() {
    // A failed ASSERT leaves this function but not the test that called it, which carries on with
    // its next line.
    ASSERT_EQ(publisher.CurrentCard(), PublisherCard::Video);
    while (publisher.CurrentCard() == PublisherCard::Video) {
        RunFrames();
    }
}

void GameTest::LoadScene(const Template<>& build) {
    // A prompt of the scene before would hold the world still.
    publisher.CloseCard();
    Scenes& scenes = Use<Scenes>();
    scenes.Register(TestSceneIndex, "Test", build);
    scenes.Load(TestSceneIndex);
    // Load only asks for the scene. This carries it out at once, and the frames that follow let
    // the new objects start.
    scenes.LoadPending();
    RunFrames();
}

} // namespace bw
