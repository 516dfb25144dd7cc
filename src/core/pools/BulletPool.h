#pragma once

#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"

#include <vector>

namespace bw {

/// The formation's bullets, all made when it is created. Unlike the other pools it lends them: a bullet stays out
/// until it is given back, and then waits behind all the others. Should it run dry it makes another.
class BulletPool : public Singleton<BulletPool> {
public:
    struct Pool {
        Template<> ObjectPrefap;
        int PoolSize = 0;
    };

    Pool pool;

    /// Switched on, and otherwise as its last user left it.
    SceneObject& GetPooledBullet();
    /// Hiding the bullet is the caller's matter.
    void AddToPool(SceneObject& bullet);

private:
    void OnCreate() override;

    /// A queue whose head is at `_taken`. Unlike a deque it allocates nothing as bullets come and go.
    std::vector<Ref<SceneObject>> _queue;
    std::size_t _taken = 0;
};

} // namespace bw
