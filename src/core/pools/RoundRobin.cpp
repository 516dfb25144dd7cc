/*
 * Builds switched-off objects and hands them out in a circle.
 */
#include "core/pools/RoundRobin.h"

namespace bw {

SceneObject& InstantiateInactive(const Template<>& prefab, Transform* parent) {
    return BuildObject(parent, [&](SceneObject& root) {
        prefab(root);
        // Switched off while still being built, so that its hooks do not run yet.
        root.SetActive(false);
    });
}

void RoundRobin::Fill(const Template<>& prefab, int count, Transform* parent) {
    for (int i = 0; i < count; ++i) {
        _objects.emplace_back(InstantiateInactive(prefab, parent));
    }
}

SceneObject* RoundRobin::Next() {
    if (_objects.empty()) {
        return nullptr;
    }
    // The turn moves on even past a destroyed object, so one gap cannot block the rest.
    SceneObject* next = _objects[std::exchange(_next, (_next + 1) % _objects.size())];
    if (next) {
        next->SetActive(true);
    }
    return next;
}

} // namespace bw
