#pragma once

#include "engine/scene/Template.h"
#include "soldier_modes/hold_to_fire/SpawnerMap.h"

namespace bw {

class SpawnableEnemy;

/// Sends runners at the soldier from spawn points drawn at random. None sets out unless the mission is being played.
class AutoRiflerMap final : public SpawnerMap {
public:
    Template<SpawnableEnemy> enemyPrefab;
    /// Where the runners run to, and the seconds that each takes.
    Ref<Transform> targetTransform;
    float moveDuration = 1;

private:
    EnemyController& CreateEnemy(int index) override;
    bool MayRelease() const override { return _controller->IsModeActive(); }
    void Release(EnemyController& enemy) override;
};

} // namespace bw
