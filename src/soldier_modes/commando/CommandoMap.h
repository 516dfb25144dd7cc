#pragma once

#include "engine/scene/Template.h"
#include "soldier_modes/framework/mission/ModMap.h"

namespace bw {

class CommandoEnemy;
class CommandoModeController;
class CommandoSpawnPoint;

/// The commando's enemies, in waves. All count towards the win from the start; a wave jumps in when the one before it
/// is dead.
class CommandoMap final : public ModMap {
public:
    struct CommandoEnemyInitializer {
        Ref<CommandoSpawnPoint> SpawnPoint;
        Template<CommandoEnemy> EnemyPrefab;
        Ref<CommandoEnemy> SpawnedEnemy{};
    };
    struct CommandoRound {
        std::vector<CommandoEnemyInitializer> Enemies;
    };

    std::vector<CommandoRound> _rounds;

    void Init(CommandoModeController& controller);

private:
    void StartRounds();
    void CreateCommandoEnemies();
    Routine PlayRounds();
    void RemoveOnSoldierDeath(EnemyController& enemy);

    Ref<CommandoModeController> _commandoModeController;
    /// Those not yet dead, of all waves.
    std::vector<Ref<EnemyController>> _aliveEnemiesRound;
};

} // namespace bw
