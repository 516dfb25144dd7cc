/*
 * Checks that an event copes with handlers that subscribe, unsubscribe, raise it again or destroy
 * it while it is being raised, and that a component's subscription follows its enabled state.
 */
#include "support/WorldTest.h"

namespace bw {
namespace {

using EventTest = WorldTest;

TEST_F(EventTest, HandlersMayChangeTheSubscriptionsAndRaiseAgain) {
    Event<int> event;
    Object removed;
    std::string heard;
    event.Subscribe(&owner, [&](int depth) {
        heard += 'a';
        if (depth == 0) {
            event.Unsubscribe(&removed);
            event.Subscribe(&owner, [&] { heard += 'n'; });
            event(1);
        }
    });
    event.Subscribe(&removed, [&] { heard += 'x'; });
    event.Subscribe(&owner, [&] { heard += 'b'; });
    // The outer raise notes a, the nested one a, b and n, then the outer one goes on with b. A
    // handler added during a raise is heard from the next raise on, and a removed one not at all.
    event(0);
    EXPECT_EQ(heard, "aabnb");
}

TEST_F(EventTest, AHandlerMayDestroyTheEventOrALaterSubscriber) {
    auto event = std::make_unique<Event<>>();
    auto later = std::make_unique<Object>();
    event->Subscribe(&owner, [&] {
        later.reset();
        event.reset();
    });
    event->Subscribe(later.get(), [] { FAIL(); });
    (*event)();
}

TEST_F(EventTest, AListenerHearsOnceWhileEnabledAndNothingWhileDisabled) {
    struct Listener : Component {
        explicit Listener(Event<int>& heard) : event(heard) {}
        void OnEnable() override { Listen(event, &Listener::Add); }
        void Add(int amount) { sum += amount; }

        Event<int>& event;
        int sum = 0;
    };
    Event<int> event;
    auto& listener = NewObject().Add<Listener>(event);
    event(1);
    listener.SetEnabled(false);
    event(10);
    listener.SetEnabled(true);
    // Enabling runs OnEnable and so Listen again; a leftover first subscription would make the sum
    // 201 instead of 1 + 100.
    event(100);
    EXPECT_EQ(listener.sum, 101);
}

} // namespace
} // namespace bw
