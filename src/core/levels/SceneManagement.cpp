/*
 * Connects the scene events to scene loads and keeps the saved level index moving. A win raises
 * the index at once, so when the next-level button is pressed the choice of scene already sees the
 * new level. A restart leaves the index alone and reloads the level scene directly.
 */
#include "core/levels/SceneManagement.h"

#include "core/flow/GameManager.h"
#include "core/flow/SceneManagementEvents.h"
#include "core/levels/LevelManager.h"
#include "core/save/SaveManager.h"
#include "core/util/Saturating.h"
#include "engine/scene/Scenes.h"

namespace bw {

void SceneManagement::HandleLoadingScene() {
    // The index is still 1 until the first win, so such a player skips the lobby.
    if (SaveManager::Instance()->LevelIndex() == 1) {
        LoadGameScene();
        return;
    }
    const bool hasLongLevels = LevelManager::Instance()->SelectedVariant == LevelManager::ABVariant::Variant0;
    Use<Scenes>().Load(hasLongLevels ? MainMenuIndex : MainMenuIndexShortLevel);
}

void SceneManagement::LoadGameScene() {
    Use<Scenes>().Load(RunnerLevelIndex);
}

void SceneManagement::IncreaseLevelIndex() {
    SaveManager& save = *SaveManager::Instance();
    // At the largest int the index stays put instead of overflowing.
    save.SaveLevelIndexData(SaturatingAdd(save.LevelIndex(), 1));
}

void SceneManagement::OnEnable() {
    Listen(SceneManagementEvents::OnPlayButtonPressed, &SceneManagement::LoadGameScene);
    Listen(SceneManagementEvents::LoadScene, &SceneManagement::HandleLoadingScene);
    Listen(SceneManagementEvents::OnNextLevelButtonPressed, &SceneManagement::HandleLoadingScene);
    Listen(SceneManagementEvents::OnRestartLevelButtonPressed, &SceneManagement::RestartGameScene);
    Listen(GameManager::OnGameWin, &SceneManagement::IncreaseLevelIndex);
}

void SceneManagement::OnStart() {
    SceneManagementEvents::OnSceneLoaded(SaveManager::Instance()->LevelIndex());
}

} // namespace bw
