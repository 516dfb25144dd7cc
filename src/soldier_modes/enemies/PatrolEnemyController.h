#pragma once

#include "soldier_modes/framework/mission/EnemyController.h"

#include <vector>

namespace bw {

/// An enemy that goes about its business until the first of the player's shots lands anywhere on the map.
class PatrolEnemyController : public EnemyController {
public:
    /// Says what to shoot at.
    virtual void SetInitials(Transform& playerBone) { _playerTransform = playerBone; }
    /// `patrolTargets` is not empty.
    virtual void StartPatrol(std::vector<Ref<Transform>> patrolTargets, float waitPerTarget) = 0;
    /// Says where to go once alerted.
    virtual void SetPerceptionPosition(Transform& perceptionPosition) { _perceptionPosition = perceptionPosition; }

protected:
    Ref<Transform> _playerTransform;
    Ref<Transform> _perceptionPosition;
};

} // namespace bw
