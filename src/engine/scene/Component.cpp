/*
 * Keeps a component's lifecycle hooks and its place in the per-frame lists in step with its flags:
 * `Sync` compares what should run with what does, and calls only the hooks that are due.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Guard.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneGraph.h"

namespace bw {

Component::Component() : object(SceneGraph::Current().TakeComponentOwner()), transform(object.transform) {}

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    if (_isCreated) {
        Sync();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return object.ActiveInHierarchy() ? Use<RoutineScheduler>().Start(*this, std::move(routine)) : RoutineHandle();
}

// An override that called this would take its own component off the list.
void Component::FixedUpdate() {
    SceneGraph::Current().Unlist(*this, FixedHook, NeverListed);
}

void Component::Update() {
    SceneGraph::Current().Unlist(*this, UpdateHook, NeverListed);
}

void Component::LateUpdate() {
    SceneGraph::Current().Unlist(*this, LateHook, NeverListed);
}

bool Component::IsAwake() const {
    return object.ActiveInHierarchy() && !_isUnderConstruction && !_isDestroyed;
}

void Component::Sync() {
    if (!_isCreated && IsAwake()) {
        _isCreated = true;
        Guarded(this, [this] { OnCreate(); });
    }
    // `IsAwake` is asked again because `OnCreate` may have deactivated or destroyed the object.
    const bool shouldRun = _isEnabled && IsAwake();
    if (shouldRun == _isRunning) {
        return;
    }
    // Set before the hooks run, so that a `SetEnabled` call inside one sees the new state and does
    // not run the same hook again.
    _isRunning = shouldRun;
    if (shouldRun) {
        SceneGraph::Current().List(*this);
        Guarded(this, [this] { OnEnable(); });
    } else {
        SceneGraph::Current().Unlist(*this);
        _enabledSpan.Renew();
        Guarded(this, [this] { OnDisable(); });
    }
}

} // namespace bw
