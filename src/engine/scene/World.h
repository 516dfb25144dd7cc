#pragma once

#include "engine/math/Rng.h"
#include "engine/scene/Lifetime.h"

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace bw {

class SceneGraph;

/// The points in a frame at which services work, in order. Components' hooks and timed sequences run in between.
enum class Phase {
    Input,     ///< The pointer has been read. Also runs while suspended. Then: starts.
    BeginStep, ///< Once per physics step, before the fixed updates.
    Simulate,  ///< Once per physics step, after the fixed updates.
    Contacts,  ///< Once per physics step, after `Simulate`.
    Smooth,    ///< After the frame's last physics step. Then: updates.
    Tweens,    ///< Then: timed sequences.
    Animation, ///< Then: late updates.
    CameraRig, ///< Then: end-of-frame waits, destruction, scene loads.
    Effects,   ///< Particles and trails; everything is where it will be drawn.
    Overlay,   ///< Only while suspended, in place of `BeginStep` to `Effects`.
    Layout,    ///< Also runs while suspended.
    Commit,    ///< Last before drawing. Also runs while suspended.
};

/// State that lasts as long as the world, reached with `Use<T>()`. Services outlive all scene objects and are
/// destroyed newest first.
class Service : public Object {
public:
    /// Called in every phase, for the services in the order they were made.
    virtual void Tick(Phase /*phase*/) {}
};

/// One running game: its scene objects, clock, random stream and services. Only one exists at a time, and nothing
/// of it remains when it is destroyed. It neither draws nor waits: whoever owns it calls `Step`.
class World {
public:
    static constexpr float MaxFrameTime = 0.1F;
    static constexpr float DefaultFixedDelta = 0.02F;

    struct Clock {
        double now = 0;
        double unscaledNow = 0;
        double fixedBacklog = 0;
        float delta = 0;
        float unscaledDelta = 0;
        float realDelta = 0;
        float scale = 1;
        float fixedDelta = DefaultFixedDelta;
        long frame = 0;
    };

    explicit World(std::uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return *current; }

    /// Runs one frame of that many real seconds.
    void Step(float seconds);

    /// A suspended world stands still, clock and all, behind something like a video; the pointer and UI still work.
    void SetSuspended(bool suspended) { _isSuspended = suspended; }
    bool IsSuspended() const { return _isSuspended; }

    /// Makes the service that `Use<Interface>()` will return from now on.
    template <class Interface, class Implementation = Interface, class... Args>
    Implementation& Provide(Args&&... args) {
        auto* service = new Implementation(std::forward<Args>(args)...);
        Adopt(SlotOf<Interface>(), service);
        return *service;
    }

    /// The service if it has been made, else null.
    template <class T>
    T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < _slots.size() ? static_cast<T*>(_slots[slot]) : nullptr;
    }

    SceneGraph& Graph() { return *_graph; }
    Clock& GameClock() { return _clock; }
    Rng& RandomStream() { return _random; }

    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);

private:
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();

    void Adopt(std::size_t slot, Service* service);
    void RunPhase(Phase phase);
    void RunGameFrame();
    void RunPhysicsSteps();

    static inline World* current = nullptr;

    std::unique_ptr<SceneGraph> _graph;
    std::vector<std::unique_ptr<Service>> _services;
    std::vector<Service*> _slots;
    Clock _clock;
    Rng _random;
    bool _isSuspended = false;
};

/// The current world's `T`, made on first use. One that needs arguments must have been provided, or this throws
/// `GameError`.
template <class T>
T& Use() {
    World& world = World::Current();
    if (T* service = world.Find<T>()) {
        return *service;
    }
    if constexpr (std::is_default_constructible_v<T>) {
        return world.Provide<T>();
    } else {
        World::ThrowNotProvided(typeid(T));
    }
}

} // namespace bw
