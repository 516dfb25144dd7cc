/*
 * Needs `_controller` with its SpineBone set before it runs, and gives every enemy its orders
 * before SetupEnemies takes the placed ones.
 */
#include "soldier_modes/enemies/PatrolMap.h"

#include "soldier_modes/enemies/PatrolEnemyInitializer.h"
#include "soldier_modes/framework/aiming/AimingController.h"

namespace bw {

void PatrolMap::StartEnemies() {
    for (const Ref<EnemyInitializer>& initializer : EnemyInitializers) {
        dynamic_cast<PatrolEnemyInitializer&>(*initializer).StartEnemy(*_controller->SpineBone);
    }
    SetupEnemies(PlacedEnemies());
}

} // namespace bw
