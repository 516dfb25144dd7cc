/*
 * Drives one game world frame by frame. Step advances the clock, then ticks the services phase by
 * phase, with the scene graph's hooks and the routine scheduler called in between. `_services`
 * owns the services in the order they were made, while `_slots` finds them by a number given to
 * each type. The static pointer is set before the first service is made and cleared after the last
 * is gone, so World::Current works in their constructors and destructors.
 */
#include "engine/scene/World.h"

#include "engine/platform/Pointer.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Random.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"

namespace bw {

World::World(std::uint64_t seed) : _graph(std::make_unique<SceneGraph>()), _random(seed) {
    if (current) {
        throw GameError("only one world can exist at a time");
    }
    current = this;
    // First, so that every other service finds the pointer already read in the input phase.
    Provide<Pointer>();
    Provide<RoutineScheduler>();
    Provide<Scenes>();
}

World::~World() {
    _graph->DestroyScene(true);
    while (!_services.empty()) {
        const std::unique_ptr<Service> last = std::move(_services.back());
        _services.pop_back();
        // The slot is nulled while `last` still holds the service, so Find already returns null
        // for it during its own destructor, and older services can still be found.
        std::ranges::replace(_slots, last.get(), nullptr);
    }
    current = nullptr;
}

void World::Step(float seconds) {
    // A frame of 0.25 s counts as 0.1 s, which at normal scale limits it to about five physics
    // steps of 0.02 s.
    _clock.realDelta = std::clamp(seconds, 0.0F, MaxFrameTime);
    _clock.unscaledDelta = _isSuspended ? 0 : _clock.realDelta;
    _clock.delta = _clock.unscaledDelta * _clock.scale;
    _clock.now += _clock.delta;
    _clock.unscaledNow += _clock.unscaledDelta;
    _clock.frame += _isSuspended ? 0 : 1;

    RunPhase(Phase::Input);
    if (_isSuspended) {
        _graph->RunStarts();
        RunPhase(Phase::Overlay);
    } else {
        RunGameFrame();
    }
    RunPhase(Phase::Layout);
    RunPhase(Phase::Commit);
}

void World::RunGameFrame() {
    auto& routines = Use<RoutineScheduler>();
    _graph->RunStarts();
    RunPhysicsSteps();
    RunPhase(Phase::Smooth);
    _graph->RunUpdates();
    RunPhase(Phase::Tweens);
    routines.ResumeFrame();
    RunPhase(Phase::Animation);
    _graph->RunLateUpdates();
    RunPhase(Phase::CameraRig);
    routines.ResumeAtEndOfFrame();
    _graph->DestroyDue();
    if (Use<Scenes>().LoadPending()) {
        // The new scene is drawn this frame, so it must be started and have its camera in place.
        _graph->RunStarts();
        RunPhase(Phase::CameraRig);
    }
    RunPhase(Phase::Effects);
}

// Spends the frame's time in fixed steps and carries the rest over. With steps of 0.02, a frame of
// 0.035 runs one step and leaves 0.015; a second such frame makes that 0.05, runs two and leaves
// 0.01.
void World::RunPhysicsSteps() {
    const float frameDelta = _clock.delta;
    _clock.fixedBacklog += frameDelta;
    while (_clock.fixedBacklog >= _clock.fixedDelta) {
        _clock.fixedBacklog -= _clock.fixedDelta;
        // Whatever reads `delta` during a step must see the step's length; the frame's own value
        // is put back after the loop.
        _clock.delta = _clock.fixedDelta;
        RunPhase(Phase::BeginStep);
        _graph->RunFixedUpdates();
        RunPhase(Phase::Simulate);
        RunPhase(Phase::Contacts);
        Use<RoutineScheduler>().ResumeAfterPhysicsStep();
    }
    _clock.delta = frameDelta;
}

void World::RunPhase(Phase phase) {
    for (std::size_t i = 0; i < _services.size(); ++i) { // By index: a tick may add one.
        // Fetched anew each round because an added service may move the vector's storage. The
        // newcomer is ticked in this same phase.
        Service* service = _services[i].get();
        Guarded(service, [service, phase] { service->Tick(phase); });
    }
}

std::size_t World::NextSlot() {
    // Shared by all worlds of the process, so a type keeps its number when one world follows
    // another.
    static std::size_t count = 0;
    return count++;
}

void World::Adopt(std::size_t slot, Service* service) {
    _services.emplace_back(service);
    // Numbers are also handed out by a Find that finds nothing, so there can be gaps, which stay
    // null. Providing an interface again redirects its slot, but the earlier service stays owned
    // and ticking.
    _slots.resize(std::max(_slots.size(), slot + 1));
    _slots[slot] = service;
}

void World::ThrowNotProvided(const std::type_info& type) {
    throw GameError("the world has no " + TypeName(type));
}

Rng& Random::Stream() {
    return World::Current().RandomStream();
}

} // namespace bw
