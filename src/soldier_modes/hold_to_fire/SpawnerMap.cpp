/*
 * Creates the whole wave hidden and registers it with `SetupEnemies` before the first release, so
 * the enemies still waiting are included from the start.
 */
#include "soldier_modes/hold_to_fire/SpawnerMap.h"

#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "soldier_modes/framework/mission/EnemyInitializer.h"

namespace bw {
namespace {

constexpr float EscapeSeconds = 2;

} // namespace

Routine SpawnerMap::Spawn() {
    std::vector<Ref<EnemyController>> enemies;
    for (int i = 0; i < spawnCount; ++i) {
        EnemyController& enemy = CreateEnemy(i);
        EnemyInitializers.at(0)->SetStatsByEnemyController(enemy);
        enemy.object.SetActive(false);
        enemies.emplace_back(enemy);
    }
    SetupEnemies(enemies);

    for (const Ref<EnemyController>& enemy : enemies) {
        // The condition is asked afresh for each enemy. The random pause follows the last release
        // too, so the spawner leaves only after it.
        co_await Until([this] { return MayRelease(); });
        enemy->object.SetActive(true);
        Release(*enemy);
        co_await Seconds(Random::Range(delayBetweenSpawnMin, delayBetweenSpawnMax));
    }
    // `InBack` draws the spawner back a little before it speeds away.
    TweenMove(*spawnerTransform, escapePoint->Position(), EscapeSeconds).SetEase(Ease::InBack).OnComplete(this, [this] {
        spawnerTransform->object.SetActive(false);
    });
}

} // namespace bw
