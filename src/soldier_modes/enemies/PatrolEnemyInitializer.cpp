/*
 * Gives the enemy its target first, then the route and the alert position if the map has them;
 * StartPatrol is skipped without a route because it needs at least one target.
 */
#include "soldier_modes/enemies/PatrolEnemyInitializer.h"

#include "engine/scene/SceneObject.h"
#include "soldier_modes/enemies/PatrolEnemyController.h"

namespace bw {

void PatrolEnemyInitializer::StartEnemy(Transform& playerTransform) {
    auto& enemy = EnemyController->object.Require<PatrolEnemyController>();
    enemy.SetInitials(playerTransform);
    if (!_patrolTargets.empty()) {
        enemy.StartPatrol(_patrolTargets, _waitPerTarget);
    }
    if (_perceptionPosition) {
        enemy.SetPerceptionPosition(*_perceptionPosition);
    }
}

} // namespace bw
