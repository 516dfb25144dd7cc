#pragma once

#include "engine/scene/Template.h"

#include <vector>

namespace bw {

/// Makes a switched-off object from a template. Its hooks wait for its first use.
SceneObject& InstantiateInactive(const Template<>& prefab, Transform* parent);

/// A fixed set of objects handed out in turn, whether or not the last user is done: what every indexed pool is made of.
/// The scene owns the objects.
class RoundRobin {
public:
    void Fill(const Template<>& prefab, int count, Transform* parent);
    /// Switches the next object on; null when there are none, or it has been destroyed.
    SceneObject* Next();

private:
    std::vector<Ref<SceneObject>> _objects;
    std::size_t _next = 0;
};

/// The next object of `pools[index]`; null for an index out of range.
template <class Pool>
SceneObject* NextPooledObject(std::vector<Pool>& pools, int index) {
    return index >= 0 && index < std::ssize(pools) ? pools[index].PooledObjects.Next() : nullptr;
}

} // namespace bw
