/*
 * Makes each runner near a spawn point and, on release, sends it towards the shared target.
 */
#include "soldier_modes/auto_rifler/AutoRiflerMap.h"

#include "engine/scene/Random.h"
#include "soldier_modes/auto_rifler/SpawnableEnemy.h"

namespace bw {
namespace {

constexpr int SpawnScatter = 2;

} // namespace

EnemyController& AutoRiflerMap::CreateEnemy(int /*index*/) {
    const Transform& point = *Random::Stream().Pick(spawnPoints);
    // In whole units with the upper end left out, so each offset is -2, -1, 0 or 1.
    const int dx = Random::Range(-SpawnScatter, SpawnScatter);
    const int dz = Random::Range(-SpawnScatter, SpawnScatter);
    return Instantiate(enemyPrefab, point.Position() + Vec3(dx, 0, dz), {}, &transform);
}

void AutoRiflerMap::Release(EnemyController& enemy) {
    enemy.object.Require<SpawnableEnemy>().Setup(*targetTransform, moveDuration);
}

} // namespace bw
