#include <map>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "bot/playthrough.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/trigger.h"
#include "game/checkout/checkout.h"
#include "game/stacks/stack_area.h"
#include "playtest/prepared_save.h"
#include "playtest/store_world.h"

namespace playtest {
namespace {

using ShopSystem::IStackable;
using ShopSystem::StackArea;

/// Knows in which triggers its character stands.
struct Whereabouts : Component {
    void OnTriggerEnter(Trigger& other) override { triggers.insert(&other); }
    void OnTriggerExit(Trigger& other) override { triggers.erase(&other); }

    std::set<const Trigger*> triggers;
};

/// Watches everybody in the store, and every item that passes between a character and a fixture.
class FloorWalker {
public:
    struct Worst {
        void Note(double newValue, const Node& who) {
            if (newValue > value)
                *this = {newValue, fmt::format("{} at ({:.1f}, {:.1f}) after {:.0f} s", who.Path(),
                                               who.Position().x, who.Position().z, Time::Now())};
        }
        double value = 0;
        std::string where;
    };

    /// Pools grow, so this is to be called every second.
    void LookRound() {
        for (StackArea* area : Scene::Current().FindAll<StackArea>(true))
            if (_counts.emplace(area, area->GetItemCount()).second)
                area->OnStackCountUpdated.Add(area, [this, area](int count) { NoteChange(*area, count); });

        for (NavAgent* walker : Scene::Current().FindAll<NavAgent>(true)) {
            if (!walker->GetNode().GetInChildren<Trigger>(true)) continue;
            Node& node = walker->GetNode();
            Node& body = node.GetInChildren<Trigger>(true)->GetNode();
            if (!body.Get<Whereabouts>()) body.Add<Whereabouts>();
            Halt& halt = _halts[walker];
            if (!node.IsActive() || distance(halt.place, node.Position()) > 0.5f)
                halt = {node.Position(), Time::Now()};
            longestTrip.Note(walker->TripTime(), node);
            longestHalt.Note(Time::Now() - halt.since, node);
        }
    }

    int handOvers = 0;
    Worst longestTrip;
    Worst longestHalt;

private:
    struct Halt {
        Vec3 place = kZero;
        double since = Time::Now();
    };

    /// A hand-over shows as a loss in one area, at once followed by that item's arrival in another.
    void NoteChange(StackArea& area, int count) {
        StackArea* giver = std::exchange(_lastGiver, nullptr);
        if (count < std::exchange(_counts[&area], count) || count == 0) {
            _lastGiver = &area;
            _givenAt = Time::Now();
            return;
        }
        const bool cameFromGiver = std::exchange(_holders[area.Stackables().back()], &area) == giver;
        if (!giver || !cameFromGiver || _givenAt != Time::Now()) return;

        for (const auto& [hands, fixture] : {std::pair{giver, &area}, {&area, giver}}) {
            const auto* walker = hands->GetNode().GetInParents<NavAgent>();
            auto* trigger = fixture->GetNode().GetInParents<BoxTrigger>();
            if (!walker || !trigger) continue;
            ++handOvers;
            Node& node = walker->GetNode();
            if (!node.GetInChildren<Whereabouts>(true)->triggers.contains(trigger))
                ADD_FAILURE() << node.Path() << " is not at " << trigger->GetNode().Path() << " at "
                              << Time::Now();
        }
    }

    std::map<const StackArea*, int> _counts;
    std::map<const IStackable*, const StackArea*> _holders;
    std::map<const NavAgent*, Halt> _halts;
    StackArea* _lastGiver = nullptr;
    double _givenAt = 0;
};

struct Rush {
    int framesPerSecond;
    /// With one, its queue is full nearly all the time.
    bool hasOneCheckout;
};

void PrintTo(const Rush& rush, std::ostream* out) {
    *out << (rush.hasOneCheckout ? "OneCheckoutAt" : "AllCheckoutsAt") << rush.framesPerSecond;
}

class LongBusyStore : public testing::TestWithParam<Rush> {};

TEST_P(LongBusyStore, NobodyIsStuckAndNothingIsHandedOverFromAfarInTwentyMinutes) {
    const auto [framesPerSecond, hasOneCheckout] = GetParam();
    StoreWorld world(framesPerSecond);
    SaveFullStore();
    if (hasOneCheckout)
        for (const char* id : {"checkout_2", "cashier_2", "checkout_3", "cashier_3"})
            world.preferences.SetString(fmt::format("PurchasableWorldObjectSaveData_{}", id),
                                        R"({"remainingPriceData":{"MoneyAmount":1000000}})");
    world.Boot();

    FloorWalker watch;
    autoplay::Playthrough play(1);
    int secondsWithFullQueue = 0;
    for (int second = 0; second < 20 * 60; ++second) {
        watch.LookRound();
        world.Run(1);
        secondsWithFullQueue += play.GetStore().checkouts.front()->GetQueueAmount() >= 7;
    }
    const autoplay::Report report = play.Close([&] { world.Step(); });

    EXPECT_TRUE(report.IsClean()) << report.ToJson();
    EXPECT_LT(watch.longestTrip.value, 45) << watch.longestTrip.where;
    // Employees wait for room on the shelves, and customers for room in a queue.
    EXPECT_LT(watch.longestHalt.value, hasOneCheckout ? 420 : 180) << watch.longestHalt.where;
    EXPECT_GT(watch.handOvers, 1000);
    EXPECT_GE(secondsWithFullQueue, hasOneCheckout ? 600 : 0);
}

INSTANTIATE_TEST_SUITE_P(, LongBusyStore,
                         testing::Values(Rush{60, true}, Rush{15, true}, Rush{60, false}, Rush{15, false}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace playtest
