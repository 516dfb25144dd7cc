#pragma once

#include <utility>

namespace bw {

/// Tells whether a `Lifetime` is still going on. Cheap to copy; an empty watch reads as ended.
class Watch {
public:
    Watch() = default;
    Watch(const Watch& other) : Watch(other._state) {}
    Watch(Watch&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Watch& operator=(Watch other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Watch() {
        if (_state) {
            Release();
        }
    }

    bool IsAlive() const { return _state && _state->isAlive; }

private:
    friend class Lifetime;

    /// Counted by hand: everything runs on one thread, and handles are copied on hot paths.
    struct State {
        unsigned watchers = 0;
        bool isAlive = true;
    };

    explicit Watch(State* state) : _state(state) {
        if (_state) {
            ++_state->watchers;
        }
    }
    void Release();

    State* _state = nullptr;
};

/// A span of time that others can watch. It ends when it is destroyed or renewed.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { Renew(); }

    const Watch& Watched() const {
        if (!_watch._state) {
            Begin();
        }
        return _watch;
    }

    /// Ends the span for everyone watching now; later watchers see a new one.
    void Renew();

private:
    void Begin() const;

    mutable Watch _watch;
};

/// Base of everything that a `Ref` can point to, and that can own a subscription, a tween or a callback.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const Watch& Watched() const { return _lifetime.Watched(); }

private:
    Lifetime _lifetime;
};

} // namespace bw
