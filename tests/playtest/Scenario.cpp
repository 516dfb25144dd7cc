/*
 * Brings a fresh game to a level or a lobby and plays it on from there. Both ways in write the
 * level and a typical board before the splash ends, and differ only in what they do when the first
 * scene is chosen.
 */
#include "playtest/Scenario.h"

#include "core/flow/SceneManagementEvents.h"
#include "core/levels/SceneManagement.h"
#include "core/save/SaveManager.h"
#include "engine/scene/Scenes.h"
#include "playtest/Player.h"
#include "playtest/TableTurns.h"
#include "playtest/Turns.h"

namespace bw {
namespace {

/// `whenReady` runs after the game has chosen its first scene, and before that scene is loaded.
void StartAtLevel(Player& player, int level, const std::function<void()>& whenReady) {
    player.Frame();
    SaveManager::Instance()->SaveLevelIndexData(level);
    SaveTypicalBoard(level);
    Object listener;
    SceneManagementEvents::LoadScene.Subscribe(&listener, whenReady);
    player.WaitUntil("the end of the splash", [] { return Use<Scenes>().CurrentIndex() != 0; });
}

} // namespace

void EnterLevel(Player& player, int level, std::optional<SoldierType> soldier) {
    // The soldier is captured by value, as this runs later, on the scene event.
    StartAtLevel(player, level, [soldier] {
        if (soldier) {
            SaveManager::Instance()->SaveSelectedSoldiers({*soldier});
        } else {
            SaveManager::Instance()->SetNewLevelSoldier();
        }
        Use<Scenes>().Load(SceneManagement::RunnerLevelIndex);
    });
}

void EnterLobby(Player& player, int level) {
    StartAtLevel(player, level, [] {});
}

void PlayUntil(Player& player, const std::string& what, const std::function<bool()>& isDone, float patience) {
    const double deadline = player.Seconds() + patience;
    // Checked between turns only, so a long turn may overrun the deadline, and a condition that
    // already holds plays nothing.
    while (!isDone()) {
        if (player.Seconds() > deadline) {
            player.Fail(fmt::format("played {} s without reaching {}", patience, what));
        }
        const double before = player.Seconds();
        PlayTurn(player);
        // If no time passed, the deadline would never come and the loop would not end.
        if (player.Seconds() == before) {
            player.Fail("a turn of the script let no time pass");
        }
    }
}

} // namespace bw
