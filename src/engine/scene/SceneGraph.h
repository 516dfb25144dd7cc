#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace bw {

/// Owns every scene object of a world and calls their components' hooks. Game code goes through `SceneObject`,
/// `Instantiate` and `FindAll` instead.
class SceneGraph {
public:
    SceneGraph() = default;
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    static SceneGraph& Current();

    const std::vector<Transform*>& Roots() const { return _roots; }
    int ObjectCount() const { return _objectCount; }

    SceneObject& Create(std::string name, Transform* parent);
    /// Creates an object, and holds back the hooks of all that `assemble` adds until the outermost build is over.
    SceneObject& Build(std::string name, Transform* parent, const std::function<void(SceneObject&)>& assemble);

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();

    void DestroyLater(SceneObject& object, float delay);
    void DestroyDue();
    /// Destroys the current scene's objects now, and those kept across scenes too if asked.
    void DestroyScene(bool includeKept);

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;

    struct Doomed {
        Ref<SceneObject> object;
        float time;
    };

    void Build(const std::function<void()>& assemble);
    SceneObject& TakeComponentOwner();
    void OnComponentAdded(Component& component);
    void List(Component& component);
    void Unlist(Component& component);
    void Unlist(Component& component, Component::FrameHook hook, int mark);
    void RunHook(Component::FrameHook hook, void (Component::*call)());
    void DestroyNow(const std::vector<Ref<SceneObject>>& objects);
    void Retire(Component& component);
    void Free(SceneObject& object);

    std::vector<Transform*> _roots;
    /// Enabled components in the order they were enabled, with gaps where some have left since the last run.
    std::array<std::vector<Component*>, Component::FrameHookCount> _frameLists;
    std::vector<Ref<Component>> _toStart;
    std::vector<Ref<Component>> _beingBuilt;
    std::vector<Ref<SceneObject>> _builtTops;
    std::vector<Doomed> _doomedObjects;
    SceneObject* _componentOwner = nullptr;
    int _buildDepth = 0;
    int _objectCount = 0;
};

} // namespace bw
