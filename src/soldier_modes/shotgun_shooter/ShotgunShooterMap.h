#pragma once

#include "engine/scene/Template.h"
#include "soldier_modes/enemies/PatrolEnemyController.h"
#include "soldier_modes/framework/mission/EnemyInitializer.h"
#include "soldier_modes/hold_to_fire/SpawnerMap.h"

namespace bw {

/// Puts one patrol enemy on each spawn point in turn, so `spawnCount` may not exceed their number. An enemy holds its
/// fire until the first shot after its release.
class ShotgunShooterMap final : public SpawnerMap {
public:
    Template<PatrolEnemyController> enemyPrefab;

private:
    EnemyController& CreateEnemy(int index) override {
        const Transform& point = *spawnPoints.at(static_cast<std::size_t>(index));
        return Instantiate(enemyPrefab, point.Position(), point.Rotation(), &transform);
    }
    void Release(EnemyController& enemy) override {
        enemy.object.Require<PatrolEnemyController>().SetInitials(*_controller->SpineBone);
    }
};

using ShotgunEnemyInitializer = EnemyInitializer;

} // namespace bw
