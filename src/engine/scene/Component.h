#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <array>

namespace bw {

class Collider;

/// A behaviour on a scene object, which owns it. Made only by `SceneObject::Add`; override the hooks you need.
///
/// Once its template is built and its object is active, a component is created and enabled, in tree order, and it
/// is started before its first frame. `OnCreate` runs even for a disabled component. A `GameError` thrown by a hook
/// is logged and the game goes on.
///
///     void Coin::OnEnable() { Listen(GameManager::OnGameLose, &Coin::Hide); }
///     void Coin::OnTriggerEnter(Collider& other) { StartRoutine(FlyToCounter()); }
class Component : public Object {
public:
    SceneObject& object;
    Transform& transform;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Runs the sequence up to its first wait and keeps it going until it ends or the object is deactivated;
    /// disabling the component does not stop it. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { _routines.Renew(); }

protected:
    Component();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that was created. Everything destroyed in the same frame is still there.
    virtual void OnDestroy() {}
    virtual void OnLayerChanged() {}

    /// Subscribes until this component is next disabled; call it from `OnEnable`.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        auto* receiver = Receiver(handler);
        event.SubscribeUntil(_enabledSpan.Watched(), receiver, std::move(handler));
    }

public:
    /// Contacts reach a component on an active object even while it is disabled.
    virtual void OnTriggerEnter(Collider& /*other*/) {}

private:
    friend class SceneGraph;
    friend class SceneObject;
    friend class RoutineScheduler;

    enum FrameHook { FixedHook, UpdateHook, LateHook, FrameHookCount };
    static constexpr int NotListed = -1;
    static constexpr int NeverListed = -2;

    // The defaults take the component off the list, so that thousands of passive ones cost nothing per frame.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    template <class Member, class Owner>
    Owner* Receiver(Member Owner::* /*handler*/) {
        return static_cast<Owner*>(this);
    }
    template <class Handler>
    Component* Receiver(const Handler& /*handler*/) {
        return this;
    }

    bool IsAwake() const;
    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` are due.
    void Sync();

    Lifetime _enabledSpan;
    Lifetime _routines;
    std::array<int, FrameHookCount> _listSlots{NotListed, NotListed, NotListed};
    bool _isEnabled = true;
    bool _isUnderConstruction = false;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDestroyed = false;
};

} // namespace bw
