#pragma once

#include "soldier_modes/framework/aiming/AimingMap.h"

namespace bw {

/// A map whose enemies are all made, hidden, when it is first shown, and then let go one by one; afterwards the spawner
/// that brought them flies off. Its first initializer gives every enemy its stats.
class SpawnerMap : public AimingMap {
public:
    int spawnCount = 0;
    std::vector<Ref<Transform>> spawnPoints;
    /// The bounds of the pause after each release.
    float delayBetweenSpawnMin = 0;
    float delayBetweenSpawnMax = 0;
    Ref<Transform> spawnerTransform;
    Ref<Transform> escapePoint;

    void SpawnEnemies() { StartRoutine(Spawn()); }

protected:
    virtual EnemyController& CreateEnemy(int index) = 0;
    /// The next release waits for this.
    virtual bool MayRelease() const { return true; }
    /// The enemy has just been shown.
    virtual void Release(EnemyController& enemy) = 0;

private:
    void OnCreate() override { SpawnEnemies(); }
    Routine Spawn();
};

} // namespace bw
