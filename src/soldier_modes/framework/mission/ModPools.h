#pragma once

#include "core/pools/ObjectPool.h"
#include "core/pools/ParticlePool.h"
#include "engine/particles/ParticleSystem.h"

namespace bw {

/// A mission's own reusable objects, made with it and handed out in turn whether or not the last user is done.
class ModObjectPool final : public Component {
public:
    std::vector<ObjectPool::Pool> pools;

    /// Switched on. Null for an index without objects.
    SceneObject* GetPooledObject(int index) { return NextPooledObject(pools, index); }

private:
    void OnCreate() override {
        for (ObjectPool::Pool& pool : pools) {
            pool.PooledObjects.Fill(pool.ObjectPrefap, pool.PoolSize, &transform);
        }
    }
};

/// The same for effects, which stay at the top of the scene.
class ModParticlePool final : public Component {
public:
    using Pool = ParticlePool::Pool;

    std::vector<Pool> pools;

    ParticleSystem* GetPooledObject(int index) {
        const SceneObject* next = NextPooledObject(pools, index);
        return next ? next->Get<ParticleSystem>() : nullptr;
    }
    /// Also moves the effect there and plays it.
    ParticleSystem* GetPooledObjectAtPosition(int index, Vec3 targetPosition) {
        return PlayPooledEffect(pools, index, targetPosition);
    }

private:
    void OnCreate() override {
        for (Pool& pool : pools) {
            pool.PooledObjects.Fill(pool.ObjectPrefab, pool.PoolSize, nullptr);
        }
    }
};

} // namespace bw
