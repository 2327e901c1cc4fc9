/*
 * Logs events through SdkEventManager's static calls and checks two ends: the type and custom data
 * posted to the backend, and the calls made on a publisher SDK that records them as text. The
 * first test sends one run of progression, upgrade, plain, ad and store events and compares both
 * ends in order. The second covers how parameter values are written out, which kinds are dropped,
 * and a clash of parameter names.
 */
#include "services/analytics/sdk_event_manager.h"

#include <fmt/core.h>

#include "../../backend/sdk_fixture.h"
#include "services/sdks/outside_sdks.h"

namespace TWKessit {
namespace {

using Analytics = DrennicSDK::SdkFixture;
using testing::ElementsAre;

struct FakePublisher : OutsideSdks::PublisherSdk {
    std::vector<std::string> calls;

    void MissionStarted(std::string_view id) override { calls.push_back(fmt::format("started {}", id)); }
    void MissionCompleted(std::string_view id, std::string_view reward) override {
        calls.push_back(fmt::format("completed {} {}", id, reward));
    }
    void MissionFailed(std::string_view id) override { calls.push_back(fmt::format("failed {}", id)); }
    // The kind of upgrade is left out of the recorded text, so expectations on the calls say
    // nothing about it.
    void ItemUpgraded(UpgradeKind, std::string_view id, int level, int reason) override {
        calls.push_back(fmt::format("upgraded {} {} {}", id, level, reason));
    }
    void DesignEvent(std::string_view name) override { calls.push_back(fmt::format("design {}", name)); }
};

TEST_F(Analytics, EachEventReachesTheBackendAndWhereItFitsThePublisher) {
    // Registered under the interface, so whoever asks for a PublisherSdk gets this fake; the
    // reference is kept to read its calls afterwards.
    const auto& publisher = world.Services().Make<OutsideSdks::PublisherSdk, FakePublisher>();
    Start();
    SdkEventManager::LogProgressionEvent(ProgressionEventType::Start, "shelf_stated");
    // The reward_info value also becomes the publisher's reward, "2.5"; the other parameter is
    // expected in the backend's data only.
    SdkEventManager::LogProgressionEvent(ProgressionEventType::Complete, "shelf_completed",
                                         {{"reward_info", 2.5f}, {"n", 1}});
    SdkEventManager::LogProgressionEvent(ProgressionEventType::Fail, "shelf_failed");
    SdkEventManager::LogUpgradeEvent("player_Speed", 3);
    SdkEventManager::LogEvent("unlocked_4");
    SdkEventManager::LogADEvent(AdType::Rewarded, InteractionType::Completed, 1, {{"rewarded_name", "x"}});
    SdkEventManager::LogADEvent(AdType::Inter, InteractionType::Tapped, 0);
    SdkEventManager::LogStoreEvent("pot", "Gem", 5);

    // A progression event is posted under its kind, not its id, and numbers become strings: 2.5f
    // gives "2.5".
    EXPECT_THAT(TakePosted({"type", "custom_data"}),
                ElementsAre("start {}", R"(complete {"n": "1","reward_info": "2.5"})",
                            R"(upgraded_player_Speed {"itemLevel": "3"})", "unlocked_4 {}",
                            R"(rewarded {"type": "completed","count": "1","rewarded_name": "x"})",
                            R"(interstitial {"type": "tapped","count": "0"})",
                            R"(store_interaction {"item_name": "pot","currency": "Gem","amount": "5"})"));
    // Ad and store events are not expected here.
    EXPECT_THAT(publisher.calls,
                ElementsAre("started shelf_stated", "completed shelf_completed 2.5", "failed FAIL",
                            "upgraded player_Speed 3 4", "design unlocked_4"));
}

TEST_F(Analytics, ParametersAreSortedByTypeAndUnsupportedOnesLeftOut) {
    Start();
    // Output is grouped by type rather than kept in call order: "long" is passed first and comes
    // out last. The short and the nullptr are dropped, with one error each.
    SdkEventManager::LogEventOnlyTw("mixed", {{"long", std::int64_t{3}},
                                              {"short", short{3}},
                                              {"null", nullptr},
                                              {"enum", DrennicSDK::DrennicEnvironment::Development},
                                              {"unit", std::tuple()},
                                              {"flag", false}});
    // LogADEvent adds a "count" of its own, so a second one from the caller throws, and no
    // interstitial event is posted.
    EXPECT_THROW(SdkEventManager::LogADEvent(AdType::Inter, InteractionType::Failed, 0, {{"count", 1}}),
                 std::invalid_argument);

    EXPECT_THAT(world.TakeErrors(),
                ElementsAre("Parameter Type Is Not Supported", "Parameter Type Is Not Supported"));
    EXPECT_THAT(
        TakePosted({"type", "custom_data"}),
        ElementsAre("error", R"~(mixed {"enum": "Development","unit": "()","flag": "False","long": "3"})~"));
}

}  // namespace
}  // namespace TWKessit
