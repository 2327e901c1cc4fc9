/*
 * Checks payloads handed straight to the listeners of one event object, and publications on a bus
 * addressed by a type and a name, by what the listeners add to a sum or a string.
 */
#include <gtest/gtest.h>

#include "framework/events/game_event_manager.h"
#include "framework/events/payload.h"
#include "support/allocations.h"

namespace {

TEST(Payloads, ArriveByPositionAndExactTypeWithoutAllocating) {
    PayloadEvent event;
    float heard = 0;
    event.Add(&heard, [&](Payload payload) { heard += float(payload.Get<int>(0)) * payload.GetOr(1, 1.f); });

    // The first call gives 3 * 1 by the default, the second 4 * 0.5, together 5.
    EXPECT_EQ(support::AllocationsDuring([&] { Invoke(event, 3), Invoke(event, 4, 0.5f); }), 0u);
    EXPECT_EQ(heard, 5);
    // A float is not converted to the int asked for, and a missing position read by Get has no
    // default to fall back on.
    EXPECT_THROW(Invoke(event, 3.f), std::bad_cast);
    EXPECT_THROW(Invoke(event), std::out_of_range);
}

struct Subscriber {
    void First(IEventParameter*) {
        heard += '1';
        // Changes the list while it is being published: Second still runs in this round and Third
        // waits for the next, giving 12 and then 13.
        GameEventManager::Unsubscribe<Subscriber>("open", Subscription::Of<&Subscriber::Second>(this));
        GameEventManager::Subscribe<Subscriber>("open", Subscription::Of<&Subscriber::Third>(this));
    }
    void Second(IEventParameter*) { heard += '2'; }
    void Third(IEventParameter*) { heard += '3'; }
    std::string heard;
};

TEST(Bus, KeepsChannelsApartAndChangesTakeEffectWithTheNextPublication) {
    Subscriber subscriber;
    GameEventManager::Subscribe<Subscriber>("open", Subscription::Of<&Subscriber::First>(&subscriber));
    GameEventManager::Subscribe<Subscriber>("open", Subscription::Of<&Subscriber::Second>(&subscriber));
    GameEventManager::Publish<GameEvent::System>("open", nullptr);
    GameEventManager::Publish<Subscriber>("close", nullptr);
    GameEventManager::Publish<Subscriber>("open", nullptr);
    GameEventManager::Publish<Subscriber>("open", nullptr);
    EXPECT_EQ(subscriber.heard, "1213");
}

}  // namespace
