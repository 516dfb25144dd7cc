/*
 * Puts an enemy into play at the point it jumps from, active before its setup runs, with its stats
 * set last.
 */
#include "soldier_modes/commando/CommandoSpawnPoint.h"

#include "soldier_modes/commando/CommandoEnemy.h"

namespace bw {

void CommandoSpawnPoint::SpawnEnemy(CommandoEnemy& enemy, CommandoModeController& controller) {
    enemy.transform.SetPosition(jumpFromPoint->Position());
    enemy.object.SetActive(true);
    enemy.Setup(*this, controller);
    SetStatsByEnemyController(enemy);
}

} // namespace bw
