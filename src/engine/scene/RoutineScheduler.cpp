/*
 * Runs routines as tasks that are parked on a Wait and resumed by the pass that finds it over.
 * Suspend records the innermost coroutine and its wait in the task; ResumeIf tests the running
 * tasks and resumes that coroutine, and an awaited routine hands control back to its caller when
 * it ends. Stopping only marks a task, and DropStopped frees it later.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"

namespace bw {
namespace {

/// Summed frame times fall a hair short of the round figure they should reach.
constexpr float TimeTolerance = 1e-5F;

bool IsFrameWaitOver(RoutineTask& task) {
    Wait& wait = task.wait;
    switch (wait.kind) {
    case Wait::Kind::Frame:
        return true;
    case Wait::Kind::Seconds:
        return (wait.seconds -= Time::Delta()) <= TimeTolerance;
    case Wait::Kind::RealSeconds:
        return (wait.seconds -= Time::UnscaledDelta()) <= TimeTolerance;
    case Wait::Kind::Condition:
        return wait.condition(wait.context);
    default:
        return false;
    }
}

} // namespace

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

// Passes the task down so that a wait inside the inner routine parks the whole chain; returning
// the handle starts that routine at once.
Routine::Handle Routine::await_suspend(Handle caller) {
    _handle.promise().task = caller.promise().task;
    _handle.promise().caller = caller;
    return _handle;
}

void Routine::await_resume() const {
    if (_handle && _handle.promise().fault) {
        std::rethrow_exception(_handle.promise().fault);
    }
}

void Routine::Suspend(Handle waiter, const Wait& wait) {
    RoutineTask& task = *waiter.promise().task;
    task.innermost = waiter;
    task.wait = wait;
    task.waitFrame = Time::Frame();
}

bool RoutineHandle::IsRunning() const {
    // The watch ends when the task is freed, so it must be tested before the pointer is used.
    return _running.IsAlive() && _task->IsRunning();
}

void RoutineHandle::Stop() {
    if (_running.IsAlive()) {
        _task->isStopped = true;
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine._handle) {
        return {};
    }
    RoutineTask& task = *_tasks.emplace_back(std::make_unique<RoutineTask>());
    task.routine = std::move(routine);
    task.innermost = task.routine._handle;
    task.innermost.promise().task = &task;
    task.owner = &owner;
    task.whileActive = owner.object.WhileActive();
    task.whileWanted = owner._routines.Watched();
    Guarded(&owner, [&task] { Resume(task); });
    return {&task, task.lifetime.Watched()};
}

void RoutineScheduler::ResumeAfterPhysicsStep() {
    ResumeIf([](const RoutineTask& task) { return task.wait.kind == Wait::Kind::PhysicsStep; });
}

void RoutineScheduler::ResumeFrame() {
    // A wait of 0.5 seconds begun in frame 10 loses nothing in that frame; with steps of 0.25 it
    // is over in frame 12.
    ResumeIf([frame = Time::Frame()](RoutineTask& task) { return task.waitFrame < frame && IsFrameWaitOver(task); });
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    ResumeIf([](const RoutineTask& task) { return task.wait.kind == Wait::Kind::EndOfFrame; });
    DropStopped();
}

void RoutineScheduler::DropStopped() {
    std::erase_if(_tasks, [](const auto& task) { return !task->IsRunning(); });
}

template <class IsDue>
void RoutineScheduler::ResumeIf(IsDue isDue) {
    // Tasks are held by pointer and none is erased here, so the reference survives a resumed
    // routine that starts others.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        RoutineTask& task = *_tasks[i];
        if (!task.IsRunning()) {
            continue;
        }
        bool isSound = false;
        Guarded(task.owner, [&] {
            if (isDue(task)) {
                Resume(task);
            }
            isSound = true;
        });
        // Still false if the condition or the routine threw, which ends the task.
        task.isStopped |= !isSound;
    }
}

void RoutineScheduler::Resume(RoutineTask& task) {
    task.innermost.resume();
    if (task.routine._handle.done()) {
        // The promise stores a fault instead of letting resume throw it, so await_resume rethrows
        // it here for Guarded, after the task is marked stopped.
        task.isStopped = true;
        task.routine.await_resume();
    }
}

} // namespace bw
