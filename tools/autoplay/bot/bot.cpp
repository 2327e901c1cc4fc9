/*
 * Runs an endless coroutine that takes an errand from the planner, walks to its spot and waits
 * there until the fixture has done its work. Walking and tapping go through the pilot. The waits
 * for a fixture have a time limit, so an errand that comes to nothing ends too, and the planner is
 * asked again.
 */
#include "bot/bot.h"

#include "framework/timers/wait_until_with_timeout.h"
#include "game/checkout/checkout.h"
#include "game/player/player.h"
#include "game/player/player_trigger.h"
#include "game/stacks/stack_area.h"
#include "game/unlocking/purchasable_world_object.h"

namespace autoplay {

namespace {

using enum Errand::Kind;

/// From a spot to just outside the trigger that it lies in.
constexpr float kStepBack = 2;
constexpr Seconds kPanelSlidesIn{0.5f};
constexpr Seconds kMoneyFlies{0.6f};
constexpr float kLongestPayment = 2;
constexpr float kGarbageRingFills = 1.8f;
constexpr float kLongestShiftAtTill = 12;

}  // namespace

// `_play` is the last member, so the planner, the pilot and the errand exist when Play() is
// called.
Bot::Bot(const Store& store, std::uint64_t seed)
    : _store(store), _planner(store, seed), _pilot(store.player, seed), _play(Play()) {}

Task Bot::Play() {
    for (;;) {
        co_await _pilot.Halt();
        _errand = _planner.Next();
        if (_errand.kind != Wait) {
            co_await GoTo(_errand);
            co_await Do(_errand);
        }
        _errand = {};
        co_await _pilot.MakeWay();
    }
}

Routine Bot::GoTo(Errand errand) {
    // The panel is open already, and the tutorial's mask would keep the finger off the joystick.
    if (errand.kind == Upgrade && support::Finger::CanTouch(*errand.track->button)) co_return;

    // Fixtures meet him where the camera shows him, a little beyond his feet.
    const Vec3 feet = errand.spot - ShownOffset();
    // A fixture that works on entering needs him to come in anew, so from within 2 of the spot he
    // first steps back and then returns.
    const bool isThere = glm::distance(_pilot.Position(), feet) < kStepBack;
    const bool worksOnEntering = errand.kind != Collect && errand.kind != Serve;
    // Counters are approached head-on, since brushing past a neighbour fills the hands with the wrong plants.
    if ((isThere && worksOnEntering) || errand.kind == Fetch)
        co_await _pilot.WalkTo(feet - kForward * kStepBack);
    co_await _pilot.WalkTo(feet);
    co_await _pilot.Halt();
}

Routine Bot::Do(Errand errand) {
    switch (errand.kind) {
        case Wait: break;
        case Buy:
            // If the area is still locked after 2 s, the errand ends all the same.
            co_await WaitUntilWithTimeout([&area = errand.Target<Area>()] { return area.IsUnlocked(); },
                                          kLongestPayment);
            break;
        case Upgrade:
            co_await kPanelSlidesIn;
            // Buys level after level while the planner's next errand is an upgrade within 1 of
            // where he stands. The errand that ends the loop is dropped. `errand` is a copy, so
            // Current() goes on showing the first one.
            for (;
                 errand.kind == Upgrade && glm::distance(errand.spot - ShownOffset(), _pilot.Position()) < 1;
                 errand = _planner.Next()) {
                const int level = errand.track->level();
                co_await _pilot.Tap(errand.track->button);
                // A tap that has not raised the level ends the loop, which might otherwise repeat
                // it forever.
                if (errand.track->level() == level) break;
            }
            break;
        case Collect: co_await kMoneyFlies; break;
        case Serve:
            co_await WaitUntilWithTimeout(
                [&checkout = errand.Target<ShopSystem::Checkout>()] {
                    return checkout.GetQueueAmount() == 0;
                },
                kLongestShiftAtTill);
            break;
        case Fetch:
            co_await HandOver(0.6f);
            // Backs out the way he came, so that he does not brush past the neighbouring counters.
            co_await _pilot.WalkTo(errand.spot - ShownOffset() - kForward * kStepBack);
            break;
        case Stock:
        case ThrowAway: co_await HandOver(0.2f); break;
        case ClearGarbage:
            co_await WaitUntilWithTimeout(
                [this, before = _store.hands.GetItemCount()] { return _store.hands.GetItemCount() > before; },
                kGarbageRingFills);
            break;
    }
}

Vec3 Bot::ShownOffset() const {
    return _store.player.GetNode().Require<Units::Players::PlayerTrigger>().ShownOffset();
}

// The count starts at -1, which no real count equals, so there is at least one wait. Each change
// starts the patience anew: with 0.2 s, items that come 0.1 s apart keep him there, and the first
// 0.2 s without a change lets him go.
Routine Bot::HandOver(float patience) {
    for (int count = -1; count != _store.hands.GetItemCount();) {
        count = _store.hands.GetItemCount();
        co_await WaitUntilWithTimeout([this, count] { return _store.hands.GetItemCount() != count; },
                                      patience);
    }
}

}  // namespace autoplay
