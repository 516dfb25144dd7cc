/*
 * Lends bullets from the front of a vector and takes them back at its end.
 */
#include "core/pools/BulletPool.h"

#include "core/pools/RoundRobin.h"

namespace bw {

void BulletPool::OnCreate() {
    _queue.reserve(2 * static_cast<std::size_t>(pool.PoolSize));
    for (int i = 0; i < pool.PoolSize; ++i) {
        AddToPool(InstantiateInactive(pool.ObjectPrefap, &transform));
    }
}

SceneObject& BulletPool::GetPooledBullet() {
    SceneObject* bullet = nullptr;
    while (!bullet && _taken < _queue.size()) {
        bullet = _queue[_taken++];
    }
    if (!bullet) {
        bullet = &InstantiateInactive(pool.ObjectPrefap, &transform);
    }
    bullet->SetActive(true);
    return *bullet;
}

void BulletPool::AddToPool(SceneObject& bullet) {
    // Entries before `_taken` are already lent out, so dropping them makes room without
    // reallocating. `_taken` returns to 0 because the first waiting bullet is now the front.
    if (_queue.size() == _queue.capacity()) {
        _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(std::exchange(_taken, 0)));
    }
    _queue.emplace_back(bullet);
}

} // namespace bw
