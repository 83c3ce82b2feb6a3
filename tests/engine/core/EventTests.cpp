/*
 * Checks that event subscriptions and references follow the lifetime of the object they belong to,
 * and how an event behaves when its handlers change the subscription list or throw. The listeners
 * are plain local or heap objects, so a test ends a lifetime simply by resetting a pointer.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

// Has no base class; its lifetime member, which dies with it, is what ties subscriptions and
// references to it. OnValue adds the value, so calls holds a sum and not a number of calls.
struct Listener {
    Lifetime lifetime;
    int calls = 0;
    const Lifetime& GetLifetime() const { return lifetime; }
    void OnValue(int value) { calls += value; }
};

TEST(Event, SubscriptionEndsWithItsOwner) {
    Event<int> event;
    auto listener = std::make_unique<Listener>();
    event.Subscribe(*listener, &Listener::OnValue);
    event.Raise(2);
    EXPECT_EQ(listener->calls, 2);
    listener.reset();
    EXPECT_EQ(event.Count(), 0u);
    event.Raise(3); // must not touch the dead listener
}

TEST(Event, RaiseWalksTheSubscriptionsOfItsStart) {
    Event<> event;
    Listener owner;
    int late = 0;
    int first = 0;
    // Declared before the handler because the handler captures it by reference; it is filled by
    // the time the event is raised.
    SubscriptionToken self;
    self = event.Subscribe(owner, [&] {
        ++first;
        event.Unsubscribe(self);
        event.Subscribe(owner, [&] { ++late; });
    });
    event.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 0);
    // The first raise removed the first handler and added the second without running it, so this
    // raise reaches the second one only.
    event.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 1);
}

TEST(Event, RemovesByOwnerAndMethodAndKeepsOthers) {
    Event<int> event;
    Listener a;
    Listener b;
    event.Subscribe(a, &Listener::OnValue);
    event.Subscribe(b, &Listener::OnValue);
    event.Unsubscribe(a, &Listener::OnValue);
    event.Raise(1);
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(b.calls, 1);
}

TEST(Event, ThrowingHandlerIsLoggedAndTheRestStillRun) {
    Event<> event;
    Listener owner;
    int after = 0;
    event.Subscribe(owner, [] { throw std::runtime_error("handler failed"); });
    event.Subscribe(owner, [&] { ++after; });
    // The error count is shared by the whole process, so the test compares against its value
    // beforehand and not against zero.
    const std::size_t errorsBefore = Log::ErrorCount();
    event.Raise();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);
}

TEST(Ref, ReadsFalseAndThrowsOnceItsTargetDied) {
    auto listener = std::make_unique<Listener>();
    Ref<Listener> ref(listener.get());
    EXPECT_TRUE(ref);
    ref->calls = 4;
    listener.reset();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW((void)ref->calls, ObjectDisposedError);
    auto reused = std::make_unique<Listener>(); // may take the freed slot; the old handle must stay dead
    EXPECT_FALSE(ref);
}

} // namespace
} // namespace engine
