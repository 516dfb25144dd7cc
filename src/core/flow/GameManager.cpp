/*
 * Follows the level's phase and turns game events into a single win or loss. Bullets running out,
 * the platform's death and the opened chest all lead to FireLevelEndEvent, where an accepted event
 * wins in the LevelEnd phase and loses in another. Bonus results take their own path to the
 * publisher and the stored count, and leave the phase and the one-time flag alone.
 */
#include "core/flow/GameManager.h"

#include "core/flow/GameEvents.h"
#include "core/save/SaveManager.h"
#include "core/util/Saturating.h"
#include "engine/publisher/Publisher.h"
#include "engine/storage/Preferences.h"

namespace bw {
namespace {

constexpr int RateUsLevel = 5;

} // namespace

int GameManager::BonusLevelsWon() {
    return std::max(0, Use<Preferences>().GetInt(EventIndexKey));
}

void GameManager::ChangeGameState(GameState state) {
    // Stored first, so that handlers which read gameState see the new phase.
    gameState = state;
    OnGameStateChanged(state);
}

void GameManager::OnEnable() {
    Listen(GameEvents::OnBulletSpawnEnd, &GameManager::FireOnRunnerStart);
    Listen(GameEvents::OnBulletsRanOut, &GameManager::FireLevelEndEvent);
    Listen(GameEvents::OnEndGamePlatformDeath, &GameManager::FireLevelEndEvent);
    Listen(GameEvents::OnChestOpen, &GameManager::FireLevelEndEvent);
    Listen(GameEvents::OnBonusLevelSuccess, &GameManager::BonusLevelSuccess);
    Listen(GameEvents::OnBonusLevelFailed, &GameManager::BonusLevelFail);
}

void GameManager::OnStart() {
    const int level = SaveManager::Instance()->LevelIndex();
    Publisher& publisher = Use<Publisher>();
    if (isBonusLevel) {
        publisher.LevelStarted(Publisher::LevelKind::Bonus, BonusLevelsWon());
    } else {
        publisher.LevelStarted(Publisher::LevelKind::Regular, level);
    }
    if (level == RateUsLevel) {
        publisher.ShowRateUs();
    }
}

void GameManager::FireOnRunnerStart() {
    OnRunnerStart();
    ChangeGameState(GameState::Runner);
}

void GameManager::FireLevelEndEvent() {
    // An event during the weapon offer must not use up the level's one decision.
    if (_isLevelEndEventFired || gameState == GameState::SoldierModWeaponPopup) {
        return;
    }
    // Set before the events below, so that a handler which raises another ending cannot cause a
    // second result.
    _isLevelEndEventFired = true;
    // Read before OnGameWin, whose handler raises the saved index, so that the report names the
    // level just played.
    const int level = SaveManager::Instance()->LevelIndex();
    if (gameState == GameState::LevelEnd) {
        Use<Publisher>().LevelCompleted(Publisher::LevelKind::Regular, level);
        OnGameWin();
    } else {
        Use<Publisher>().LevelFailed(Publisher::LevelKind::Regular, level);
        OnGameLose();
    }
}

void GameManager::BonusLevelSuccess() {
    const int number = BonusLevelsWon();
    // The report uses the count from before this win, as OnStart did: with 3 won, 4 is stored and
    // 3 reported.
    Use<Preferences>().SetInt(EventIndexKey, SaturatingAdd(number, 1));
    Use<Publisher>().LevelCompleted(Publisher::LevelKind::Bonus, number);
}

void GameManager::BonusLevelFail() {
    Use<Publisher>().LevelFailed(Publisher::LevelKind::Bonus, BonusLevelsWon());
}

} // namespace bw
