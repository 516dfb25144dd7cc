#pragma once

#include "engine/scene/Lifetime.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace bw {

/// What all events share, whatever their arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Ends every subscription of `owner` to this event.
    void Unsubscribe(const Object* owner);
    void Clear();

protected:
    using ErasedHandler = std::function<void(void* arguments)>;

    void Add(const Object* owner, const Watch& until, ErasedHandler handler);
    void Dispatch(void* arguments) const;

private:
    struct List;
    /// Shared with a running dispatch, which may outlive the event itself.
    std::shared_ptr<List> _list;
};

/// Calls its handlers in subscription order. A subscription ends with its owner. A handler may subscribe (the new
/// handler hears the next raise), unsubscribe, raise again or destroy things.
///
///     Event<float> OnDamageTaken;
///     health.OnDamageTaken.Subscribe(this, &HealthBar::Show);
///     health.OnDamageTaken.Subscribe(this, [this] { Flash(); });   // a handler may ignore all arguments
///     OnDamageTaken(0.5F);
///
/// A component that should only hear an event while it is enabled calls `Listen` in `OnEnable` instead.
template <class... Args>
class Event : public EventBase {
public:
    /// `handler` is a callable or a member function of the owner.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        SubscribeUntil(owner->Watched(), owner, std::move(handler));
    }

    /// The same, ending when `until` does, which must be no later than the owner.
    template <class Owner, class Handler>
    void SubscribeUntil(const Watch& until, Owner* owner, Handler handler) {
        if constexpr (!std::is_member_function_pointer_v<Handler>) {
            Add(owner, until, [handler = std::move(handler)]([[maybe_unused]] void* arguments) mutable {
                if constexpr (std::is_invocable_v<Handler&, Args&...>) {
                    std::apply(handler, *static_cast<std::tuple<Args&...>*>(arguments));
                } else {
                    handler();
                }
            });
        } else if constexpr (std::is_invocable_v<Handler, Owner*, Args&...>) {
            SubscribeUntil(until, owner, [owner, handler](Args&... args) { (owner->*handler)(args...); });
        } else {
            SubscribeUntil(until, owner, [owner, handler] { (owner->*handler)(); });
        }
    }

    /// Raises the event.
    void operator()(Args... args) const {
        std::tuple<Args&...> arguments(args...);
        Dispatch(&arguments);
    }
};

} // namespace bw
