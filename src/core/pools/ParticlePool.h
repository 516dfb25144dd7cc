#pragma once

#include "core/pools/RoundRobin.h"
#include "engine/scene/Singleton.h"

namespace bw {

class ParticleSystem;

/// The level's reusable effects, all made when it is created and handed out in turn, as ObjectPool does objects.
class ParticlePool : public Singleton<ParticlePool> {
public:
    struct Pool {
        /// Its root carries the ParticleSystem.
        Template<> ObjectPrefab;
        int PoolSize = 0;
        RoundRobin PooledObjects;
    };

    enum Entry { CrowdHit, WallHit, MoneyPickup, EntryCount };

    std::vector<Pool> pools = std::vector<Pool>(EntryCount);

    /// Null for an index without effects.
    ParticleSystem* GetPooledObject(int index);
    /// Also moves the effect there and plays it.
    ParticleSystem* GetPooledObjectAtPosition(int index, Vec3 position);

private:
    void OnCreate() override;
};

/// The next effect of `pools[index]`, played at a place in the world; null for an index without effects.
ParticleSystem* PlayPooledEffect(std::vector<ParticlePool::Pool>& pools, int index, Vec3 position);

} // namespace bw
