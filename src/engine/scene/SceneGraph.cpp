/*
 * Creates scene objects, wakes their components, runs the frame hooks and destroys objects again.
 * Components added during a Build are collected and synced when the outermost one ends; otherwise
 * they sync at once. List queues a component for its start and enters it in the hook lists, and
 * RunHook does pending starts before it calls the hook. Destruction goes through DestroyNow, which
 * deactivates, retires and then frees whole trees. Hooks may change the lists meanwhile, so loops
 * that call them go by index or over copies.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/scene/Guard.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/World.h"

namespace bw {
namespace {

void CollectTree(SceneObject& object, std::vector<SceneObject*>& objects) {
    objects.push_back(&object);
    for (Transform* child : object.transform.Children()) {
        CollectTree(child->object, objects);
    }
}

} // namespace

SceneGraph& SceneGraph::Current() {
    return World::Current().Graph();
}

SceneObject& SceneGraph::Create(std::string name, Transform* parent) {
    ++_objectCount;
    return *new SceneObject(std::move(name), parent);
}

SceneObject& SceneGraph::Build(std::string name, Transform* parent, const std::function<void(SceneObject&)>& assemble) {
    SceneObject& root = Create(std::move(name), parent);
    Build([&] {
        _builtTops.emplace_back(root);
        assemble(root);
    });
    return root;
}

// Only the outermost call wakes anything: a nested one takes the depth from 1 to 2 and back to 1,
// and returns with its components still queued.
void SceneGraph::Build(const std::function<void()>& assemble) {
    ++_buildDepth;
    try {
        assemble();
    } catch (...) {
        // What a failed builder left half wired never wakes up.
        if (--_buildDepth == 0) {
            _beingBuilt.clear();
            _builtTops.clear();
        }
        throw;
    }
    if (--_buildDepth > 0) {
        return;
    }

    // The templates wake in tree order; then whatever the builders added to older objects.
    const std::vector<Ref<Component>> built = std::exchange(_beingBuilt, {});
    for (Component* component : built) {
        component->_isUnderConstruction = false;
    }
    for (const Ref<SceneObject>& top : std::exchange(_builtTops, {})) {
        top->SyncComponents();
    }
    for (Component* component : built) {
        component->Sync();
    }
}

SceneObject& SceneGraph::TakeComponentOwner() {
    if (!_componentOwner) {
        throw GameError("a component can only be made by SceneObject::Add");
    }
    // Taking the owner also clears it, so it serves a single component and cannot be picked up by
    // a later one.
    return *std::exchange(_componentOwner, nullptr);
}

void SceneGraph::OnComponentAdded(Component& component) {
    if (_buildDepth > 0) {
        component._isUnderConstruction = true;
        _beingBuilt.emplace_back(component);
    } else {
        component.Sync();
    }
}

void SceneGraph::List(Component& component) {
    if (!component._isStarted) {
        _toStart.emplace_back(component);
    }
    for (int hook = 0; hook < Component::FrameHookCount; ++hook) {
        // Unlist can leave a different mark, and a component so marked is not put back in that
        // list.
        if (component._listSlots[hook] == Component::NotListed) {
            component._listSlots[hook] = static_cast<int>(_frameLists[hook].size());
            _frameLists[hook].push_back(&component);
        }
    }
}

void SceneGraph::Unlist(Component& component) {
    for (const auto hook : {Component::FixedHook, Component::UpdateHook, Component::LateHook}) {
        Unlist(component, hook, Component::NotListed);
    }
}

// Leaves a null instead of erasing, since RunHook may be walking the list and the other
// components' slots are indexes into it.
void SceneGraph::Unlist(Component& component, Component::FrameHook hook, int mark) {
    if (int& slot = component._listSlots[hook]; slot >= 0) {
        _frameLists[hook][slot] = nullptr;
        slot = mark;
    }
}

void SceneGraph::RunStarts() {
    for (std::size_t i = 0; i < _toStart.size(); ++i) { // By index: starts enable others.
        Component* component = _toStart[i];
        // Marked before the call, so a component queued twice, or one whose OnStart throws, is not
        // started again.
        if (component && component->_isRunning && !std::exchange(component->_isStarted, true)) {
            Guarded(component, [component] { component->OnStart(); });
        }
    }
    _toStart.clear();
}

void SceneGraph::RunFixedUpdates() {
    RunHook(Component::FixedHook, &Component::FixedUpdate);
}

void SceneGraph::RunUpdates() {
    RunHook(Component::UpdateHook, &Component::Update);
}

void SceneGraph::RunLateUpdates() {
    RunHook(Component::LateHook, &Component::LateUpdate);
}

void SceneGraph::RunHook(Component::FrameHook hook, void (Component::*call)()) {
    RunStarts();
    std::vector<Component*>& list = _frameLists[hook];
    // If B has left [A, B, C], C moves up and its slot goes from 2 to 1; with a stale slot, Unlist
    // would clear the wrong entry.
    if (std::erase(list, nullptr) > 0) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i]->_listSlots[hook] = static_cast<int>(i);
        }
    }
    // Components enabled from here on are not started yet, and wait for the next run.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i]) {
            Guarded(component, [component, call] { (component->*call)(); });
        }
    }
}

void SceneGraph::DestroyLater(SceneObject& object, float delay) {
    // Without a delay the object is marked doomed at once, though it stays in place until
    // DestroyDue; a later call with a delay does not undo the mark.
    object._isDoomed = object._isDoomed || delay <= 0;
    _doomedObjects.push_back({object, Time::Now() + delay});
}

void SceneGraph::DestroyDue() {
    while (true) {
        std::vector<Ref<SceneObject>> due;
        // Due objects are copied out first, because their hooks may call DestroyLater; the outer
        // loop then picks up whatever they added that is already due. Entries whose object is gone
        // are dropped.
        std::erase_if(_doomedObjects, [&due, now = Time::Now()](const Doomed& doomed) {
            if (doomed.object && doomed.time <= now) {
                due.push_back(doomed.object);
            }
            return !doomed.object || doomed.time <= now;
        });
        if (due.empty()) {
            return;
        }
        DestroyNow(due);
    }
}

void SceneGraph::DestroyScene(bool includeKept) {
    // Again and again, since a dying object may leave new ones behind.
    while (true) {
        std::vector<Ref<SceneObject>> objects;
        for (Transform* root : _roots) {
            if (includeKept || !root->object._isKept) {
                objects.emplace_back(root->object);
            }
        }
        if (objects.empty()) {
            return;
        }
        DestroyNow(objects);
    }
}

// Must not run inside a routine, as DropStopped frees coroutine frames. An object may be given
// twice or along with its parent: Retire ignores repeats, and the Ref reads as empty once Free has
// deleted the object.
void SceneGraph::DestroyNow(const std::vector<Ref<SceneObject>>& objects) {
    // Three passes, so that every hook still finds all the other objects in place.
    for (SceneObject* object : objects) {
        object->_isDying = true;
        object->RefreshActivity();
    }
    std::vector<SceneObject*> tree;
    for (SceneObject* object : objects) {
        CollectTree(*object, tree);
    }
    for (SceneObject* object : tree) {
        // The size is read again each time, so a component that an OnDestroy adds to this object
        // is retired too.
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            Retire(*object->_components[i]);
        }
    }
    // Frames of stopped routines go while the objects still exist, since destructors of their
    // locals may use them.
    Use<RoutineScheduler>().DropStopped();
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            // Free takes descendants out of their parents' lists, but not the top object, so that
            // is done here.
            std::erase(object->transform.Siblings(), &object->transform);
            Free(*object);
        }
    }
}

void SceneGraph::Retire(Component& component) {
    // Set before the hooks run, so a repeated or nested call returns at once.
    if (std::exchange(component._isDestroyed, true)) {
        return;
    }
    component.Sync();
    if (component._isCreated) {
        Guarded(&component, [&component] { component.OnDestroy(); });
    }
    component.StopAllRoutines();
}

// Works depth first, from the last child back; each child leaves the list before it is deleted, so
// the parent is not left with a dangling pointer.
void SceneGraph::Free(SceneObject& object) {
    std::vector<Transform*>& children = object.transform._children;
    while (!children.empty()) {
        Transform* last = children.back();
        children.pop_back();
        Free(last->object);
    }
    --_objectCount;
    delete &object;
}

} // namespace bw
