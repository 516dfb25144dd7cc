#pragma once

#include "core/pools/RoundRobin.h"
#include "engine/scene/Singleton.h"

namespace bw {

/// The level's reusable objects, all made when it is created. Each entry hands its objects out in turn and nobody
/// gives them back, so an entry must be larger than the number in use at once.
///
///     pool.pools[ObjectPool::CrowdMember] = {.ObjectPrefap = BuildCrowdMember, .PoolSize = 120};   // in a builder
class ObjectPool : public Singleton<ObjectPool> {
public:
    struct Pool {
        Template<> ObjectPrefap;
        int PoolSize = 0;
        RoundRobin PooledObjects;
    };

    enum Entry { CrowdMember, SubstituteBullet, EntryCount };

    std::vector<Pool> pools = std::vector<Pool>(EntryCount);

    /// Switched on, and otherwise as its last user left it. Null for an index without objects.
    SceneObject* GetPooledObject(int index) { return NextPooledObject(pools, index); }

private:
    void OnCreate() override {
        for (Pool& pool : pools) {
            pool.PooledObjects.Fill(pool.ObjectPrefap, pool.PoolSize, &transform);
        }
    }
};

} // namespace bw
