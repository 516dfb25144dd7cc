/*
 * Collects the health of each enemy that the spawned map has placed, or nothing while no map is
 * spawned, and chooses how the arrow bobs over it.
 */
#include "soldier_modes/enemies/PatrolTutorial.h"

#include "soldier_modes/enemies/EnemyTankController.h"
#include "soldier_modes/framework/mission/ModMap.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"

namespace bw {

std::vector<EnemyHealth*> PatrolTutorial::MarkedEnemies() const {
    std::vector<EnemyHealth*> enemies;
    if (const ModMap* map = object.Require<SoldierModeController>().SpawnedModMap) {
        for (const Ref<EnemyController>& enemy : map->PlacedEnemies()) {
            enemies.push_back(&enemy->object.Require<EnemyHealth>());
        }
    }
    return enemies;
}

ArrowTutorial::Bob PatrolTutorial::BobOver(const EnemyHealth& enemy) const {
    // An EnemyTankController on the same object tells a tank; others keep the default bob.
    constexpr Bob OverTank{7, 10};
    return enemy.object.Get<EnemyTankController>() ? OverTank : Bob();
}

} // namespace bw
