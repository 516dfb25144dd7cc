/*
 * Adapts the shared round-robin pools to particle effects, handing out each object's
 * ParticleSystem in place of the object.
 */
#include "core/pools/ParticlePool.h"

#include "engine/particles/ParticleSystem.h"

namespace bw {
namespace {

// Null passes through, so an empty pool or a bad index reaches the caller as null.
ParticleSystem* EffectOf(const SceneObject* object) {
    return object ? &object->Require<ParticleSystem>() : nullptr;
}

} // namespace

ParticleSystem* ParticlePool::GetPooledObject(int index) {
    return EffectOf(NextPooledObject(pools, index));
}

ParticleSystem* ParticlePool::GetPooledObjectAtPosition(int index, Vec3 position) {
    return PlayPooledEffect(pools, index, position);
}

void ParticlePool::OnCreate() {
    for (Pool& pool : pools) {
        pool.PooledObjects.Fill(pool.ObjectPrefab, pool.PoolSize, &transform);
    }
}

ParticleSystem* PlayPooledEffect(std::vector<ParticlePool::Pool>& pools, int index, Vec3 position) {
    ParticleSystem* effect = EffectOf(NextPooledObject(pools, index));
    if (effect) {
        // Moved before it plays, so that the effect does not start at its last user's place.
        effect->transform.SetPosition(position);
        effect->Play();
    }
    return effect;
}

} // namespace bw
