/*
 * Creates the enemies of all waves, hidden, when the mission starts, and then releases them wave
 * by wave. One list holds both the living and those still to come, so PlayRounds recognises the
 * end of a wave by the list's length.
 */
#include "soldier_modes/commando/CommandoMap.h"

#include "soldier_modes/commando/CommandoEnemy.h"
#include "soldier_modes/commando/CommandoModeController.h"
#include "soldier_modes/commando/CommandoSpawnPoint.h"

namespace bw {
namespace {

constexpr float WavePause = 0.5F;
constexpr float JumpInterval = 0.2F;

} // namespace

void CommandoMap::Init(CommandoModeController& controller) {
    _commandoModeController = controller;
    controller.OnModeStart.Subscribe(this, &CommandoMap::StartRounds);
}

void CommandoMap::StartRounds() {
    CreateCommandoEnemies();
    StartRoutine(PlayRounds());
}

void CommandoMap::CreateCommandoEnemies() {
    for (CommandoRound& round : _rounds) {
        for (CommandoEnemyInitializer& entry : round.Enemies) {
            entry.SpawnedEnemy = Instantiate(entry.EnemyPrefab, &transform);
            entry.SpawnedEnemy->object.SetActive(false);
            _aliveEnemiesRound.emplace_back(entry.SpawnedEnemy);
        }
    }
    SetupEnemies(_aliveEnemiesRound);
}

Routine CommandoMap::PlayRounds() {
    for (const CommandoRound& round : _rounds) {
        co_await Seconds(WavePause);
        // Taken before anyone jumps, as an enemy may die while others are still to follow. With
        // waves of 3 and 4, the first is over when 4 are left and the second when none are.
        const std::size_t inLaterWaves = _aliveEnemiesRound.size() - round.Enemies.size();
        for (const CommandoEnemyInitializer& entry : round.Enemies) {
            // Subscribed before the jump, so that a death in the air is counted too.
            entry.SpawnedEnemy->OnControllerDisabled.Subscribe(this, &CommandoMap::RemoveOnSoldierDeath);
            entry.SpawnPoint->SpawnEnemy(*entry.SpawnedEnemy, *_commandoModeController);
            co_await Seconds(JumpInterval);
        }
        co_await Until([&] { return _aliveEnemiesRound.size() <= inLaterWaves; });
    }
}

void CommandoMap::RemoveOnSoldierDeath(EnemyController& enemy) {
    std::erase(_aliveEnemiesRound, &enemy);
}

} // namespace bw
