#pragma once

#include "engine/scene/Singleton.h"

namespace bw {

/// Answers the SceneManagementEvents by loading scenes, and moves on to the next level after a win. There is one in
/// every scene; when it starts it raises `OnSceneLoaded`.
class SceneManagement : public Singleton<SceneManagement> {
public:
    /// The scenes' build indices.
    static constexpr int StartupIndex = 0;
    static constexpr int MainMenuIndex = 1;
    static constexpr int MainMenuIndexShortLevel = 2;
    static constexpr int RunnerLevelIndex = 3;

    /// Loads the variant's lobby, or the level for a player who has not won one yet.
    void HandleLoadingScene();
    void LoadGameScene();
    void RestartGameScene() { LoadGameScene(); }
    void IncreaseLevelIndex();
    /// How many soldiers must be selected to play.
    int GetNextLevelSoldierCount() const { return 1; }

private:
    void OnEnable() override;
    void OnStart() override;
};

} // namespace bw
