/*
 * Keeps an event's subscriptions and calls them in the order they were added. The list is made on
 * the first Add, so raising an event before that costs only a null check. Ending a subscription
 * just empties its watch; the entry itself is erased when Add, Unsubscribe or Clear finds no
 * dispatch running.
 */
#include "engine/scene/Event.h"

#include <algorithm>

namespace bw {

struct EventBase::List {
    struct Subscription {
        const Object* owner;
        Watch until;
        ErasedHandler handler;
    };

    /// Held by pointer, so that a handler stays in place while it adds others.
    std::vector<std::unique_ptr<Subscription>> subscriptions;
    int dispatches = 0;

    void DropEnded() {
        // Dispatch walks by index, so erasing during one would shift entries under it and could
        // destroy a handler that is still running.
        if (dispatches == 0) {
            std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->until.IsAlive(); });
        }
    }

    template <class Predicate>
    void EndIf(Predicate shouldEnd) {
        for (const auto& subscription : subscriptions) {
            if (shouldEnd(*subscription)) {
                subscription->until = {};
            }
        }
        DropEnded();
    }
};

void EventBase::Unsubscribe(const Object* owner) {
    if (_list) {
        _list->EndIf([owner](const List::Subscription& subscription) { return subscription.owner == owner; });
    }
}

void EventBase::Clear() {
    if (_list) {
        _list->EndIf([](const List::Subscription&) { return true; });
    }
}

void EventBase::Add(const Object* owner, const Watch& until, ErasedHandler handler) {
    if (!_list) {
        _list = std::make_shared<List>();
    }
    _list->DropEnded();
    _list->subscriptions.push_back(std::make_unique<List::Subscription>(owner, until, std::move(handler)));
}

void EventBase::Dispatch(void* arguments) const {
    if (!_list) {
        return;
    }
    // Holds the list even if a handler destroys the event, and its destructor keeps the count
    // right when a handler throws.
    struct Running {
        std::shared_ptr<List> list;
        ~Running() { --list->dispatches; }
    } const running{_list};

    List& list = *running.list;
    ++list.dispatches;
    for (std::size_t i = 0, count = list.subscriptions.size(); i < count; ++i) {
        if (list.subscriptions[i]->until.IsAlive()) {
            list.subscriptions[i]->handler(arguments);
        }
    }
}

} // namespace bw
