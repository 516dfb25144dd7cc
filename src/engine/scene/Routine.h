#pragma once

#include "engine/scene/Lifetime.h"

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

namespace bw {

class RoutineTask;

/// What a timed sequence is waiting for. Made by the functions at the end of this file.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, EndOfFrame, PhysicsStep, Condition };

    Kind kind = Kind::Frame;
    float seconds = 0;
    bool (*condition)(const void* context) = nullptr;
    const void* context = nullptr;
};

/// A timed sequence: a coroutine that a component starts with `StartRoutine`, or that another one awaits.
///
///     Routine Gun::Reload(float seconds) {       // arguments by value; never a capturing lambda
///         co_await Seconds(seconds);
///         co_await Until([this] { return !_isFiring; });
///         co_await Cock();                        // another Routine
///     }
///
/// Objects may be destroyed during a wait: keep a `Ref`, not a reference, to anything but `this` across one.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { fault = std::current_exception(); }

        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr fault;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine();

    bool await_ready() const { return !_handle; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

    /// Parks the task that `waiter` belongs to.
    static void Suspend(Handle waiter, const Wait& wait);

private:
    friend class RoutineScheduler;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

struct WaitAwaiter : std::suspend_always {
    Wait wait;

    void await_suspend(Routine::Handle waiter) const { Routine::Suspend(waiter, wait); }
};

template <class Condition>
struct ConditionAwaiter {
    Condition isMet;

    bool await_ready() const { return isMet(); }
    void await_suspend(Routine::Handle waiter) const {
        const auto check = [](const void* self) { return static_cast<const ConditionAwaiter*>(self)->await_ready(); };
        Routine::Suspend(waiter, {.kind = Wait::Kind::Condition, .condition = check, .context = this});
    }
    void await_resume() const {}
};

/// Refers to a started sequence. Empty by default; stopping one that is over does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(RoutineTask* task, Watch running) : _task(task), _running(std::move(running)) {}

    bool IsRunning() const;
    /// A sequence stopped from inside itself runs on to its next wait.
    void Stop();

private:
    RoutineTask* _task = nullptr;
    Watch _running;
};

/// Scaled game time; always at least until the next frame.
inline WaitAwaiter Seconds(float seconds) {
    return {{}, {Wait::Kind::Seconds, seconds}};
}
/// Time that passes even at time scale 0.
inline WaitAwaiter RealSeconds(float seconds) {
    return {{}, {Wait::Kind::RealSeconds, seconds}};
}
inline WaitAwaiter NextFrame() {
    return {{}, {Wait::Kind::Frame}};
}
/// After this frame's late updates and camera rig.
inline WaitAwaiter EndOfFrame() {
    return {{}, {Wait::Kind::EndOfFrame}};
}
/// After the next physics step and its contacts.
inline WaitAwaiter PhysicsStep() {
    return {{}, {Wait::Kind::PhysicsStep}};
}

/// Goes on at once if the condition holds, else checks it once a frame.
template <class Condition>
ConditionAwaiter<Condition> Until(Condition isMet) {
    static_assert(std::is_trivially_copyable_v<Condition>, "capture with [&] or [this]: GCC 12 miscompiles the rest");
    return {isMet};
}

} // namespace bw
