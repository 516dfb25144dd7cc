#include "soldier_modes/enemies/PatrolMap.h"

#include "soldier_modes/enemies/PatrolEnemyInitializer.h"
#include "soldier_modes/framework/aiming/AimingController.h"

namespace bw {

void PatrolMap::StartEnemies() {
    std::vector<Ref<EnemyController>> enemies;
    for (const Ref<EnemyInitializer>& initializer : EnemyInitializers) {
        dynamic_cast<PatrolEnemyInitializer&>(*initializer).StartEnemy(*_controller->SpineBone);
        enemies.push_back(initializer->EnemyController);
    }
    SetupEnemies(std::move(enemies));
}

} // namespace bw
