#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/World.h"

#include <memory>
#include <vector>

namespace bw {

class Component;

/// One started sequence, with the sequences it is awaiting.
class RoutineTask {
public:
    bool IsRunning() const { return !isStopped && whileActive.IsAlive() && whileWanted.IsAlive(); }

    Routine routine;
    Routine::Handle innermost;
    Wait wait;
    const Component* owner = nullptr;
    Watch whileActive;
    Watch whileWanted;
    Lifetime lifetime;
    long waitFrame = 0;
    bool isStopped = false;
};

/// Owns the started sequences and resumes them, in the order they were started, when their waits are over.
class RoutineScheduler final : public Service {
public:
    RoutineHandle Start(Component& owner, Routine routine);

    void ResumeAfterPhysicsStep();
    void ResumeFrame();
    void ResumeAtEndOfFrame();
    /// Frees the sequences that are over. Never call it from inside one.
    void DropStopped();

private:
    template <class IsDue>
    void ResumeIf(IsDue isDue);
    static void Resume(RoutineTask& task);

    std::vector<std::unique_ptr<RoutineTask>> _tasks;
};

} // namespace bw
