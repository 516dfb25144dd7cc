#pragma once

#include "core/flow/GameState.h"
#include "engine/scene/Singleton.h"

namespace bw {

/// Owns the phase of the level, decides once whether it is won or lost, and reports that to the publisher. There is
/// one in the level scene. The outcome follows from the phase alone, whichever of the GameEvents ended the level.
class GameManager : public Singleton<GameManager> {
public:
    /// The preference that counts the bonus levels won.
    static constexpr const char* EventIndexKey = "EventIndex";

    static inline Event<> OnRunnerStart;
    /// One of its handlers raises the saved level index. A bonus level's own result raises neither this nor OnGameLose.
    static inline Event<> OnGameWin;
    static inline Event<> OnGameLose;
    static inline Event<GameState> OnGameStateChanged;

    /// Change it through ChangeGameState.
    GameState gameState = GameState::Runner;
    /// Set by LevelLoader.
    bool isBonusLevel = false;

    static int BonusLevelsWon();

    /// Raises OnGameStateChanged even when the state stays the same.
    void ChangeGameState(GameState state);

private:
    void OnEnable() override;
    void OnStart() override;

    void FireOnRunnerStart();
    void FireLevelEndEvent();
    void BonusLevelSuccess();
    void BonusLevelFail();

    bool _isLevelEndEventFired = false;
};

} // namespace bw
