#pragma once

#include "soldier_modes/framework/mission/EnemyInitializer.h"

#include <vector>

namespace bw {

/// A map's orders for one patrol enemy, which must be a `PatrolEnemyController`.
class PatrolEnemyInitializer final : public EnemyInitializer {
public:
    /// The route, or a helicopter's shooting loop. Without any, the enemy waits where it is.
    std::vector<Ref<Transform>> _patrolTargets;
    float _waitPerTarget = 0;
    /// Where it goes once alerted; may be empty.
    Ref<Transform> _perceptionPosition;

    void StartEnemy(Transform& playerTransform);
};

} // namespace bw
