/*
 * Raises events and reads from a shared string which handlers ran, and in what order. The string
 * outlives the listeners, so it can still be checked after one is destroyed.
 */
#include "engine/core/event.h"

#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Listener : Object {
    explicit Listener(std::string& log) : heard(log) {}
    void A() { heard += 'a'; }
    void B() { heard += 'b'; }
    std::string& heard;
};

TEST(Event, RemovingTakesAwayOneRegistrationOfThatObjectAndMember) {
    std::string heard;
    Listener first(heard), second(heard);
    Event<> event;
    event.Add(&first, &Listener::A);
    event.Add(&first, &Listener::B);
    event.Add(&first, &Listener::B);
    event.Remove(&first, &Listener::B);
    event.Remove(&second, &Listener::A);
    event();
    // One of the two B registrations is left, and `first` keeps its A, because the last removal
    // named another object.
    EXPECT_EQ(heard, "ab");
}

TEST(Event, HandlersMayChangeTheListWhileItIsRaised) {
    std::string heard;
    Listener listener(heard);
    Event<> event;
    event.Add(&heard, [&] {
        // The handler removes itself while it runs and goes on using its captures, so the event
        // must keep it alive until it returns.
        event.RemoveAll(&heard);
        event.Remove(&listener, &Listener::A);
        event.Add(&listener, &Listener::B);
    });
    event.Add(&listener, &Listener::A);
    event();
    // A was removed before its turn, and B, added during the raise, waits for the next one.
    EXPECT_EQ(heard, "");
    event();
    EXPECT_EQ(heard, "b");
}

TEST(Event, AHandlerEndsWithItsOwnerEvenWhenTheSlotIsReused) {
    std::string heard;
    Event<> event;
    auto listener = std::make_unique<Listener>(heard);
    const Handle<Listener> handle = listener.get();
    event.Add(listener.get(), &Listener::A);
    // Destroyed before its successor is made, so that the new listener can take the same slot; the
    // old registration must not call it.
    listener.reset();
    listener = std::make_unique<Listener>(heard);
    event();
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace engine
