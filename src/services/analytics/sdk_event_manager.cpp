/*
 * Turns the game's analytics calls into events for the backend SDK, and some of them into calls to
 * the publisher SDK as well. Parameters are gathered into a `CustomData` bag, and values of an
 * unsupported type are left out. Progression, upgrades and general events go to both SDKs; ads,
 * journeys, store and currency go to the backend alone.
 */
#include "services/analytics/sdk_event_manager.h"

#include "backend/drennic.h"
#include "services/sdks/outside_sdks.h"

namespace TWKessit {
namespace {

using DrennicSDK::CustomData;
using DrennicSDK::Drennic;
using DrennicSDK::LevelEvent;
using OutsideSdks::PublisherSdk;

constexpr int kUpgradeFlowReason = 4;

/// False for a value that no bag can hold.
bool TryAdd(CustomData& bag, std::string_view name, const ParameterValue& parameter) {
    // `std::visit` instantiates this for each alternative and needs one return type from them, so
    // the unsupported case is discarded at compile time and reported as false.
    const auto add = [&]<class T>(const T& value) {
        constexpr bool kIsSupported = !std::is_same_v<T, ParameterValue::Unsupported>;
        if constexpr (kIsSupported) bag.AddObject(name, value);
        return kIsSupported;
    };
    return std::visit(add, parameter.value);
}

/// The first parameter's value, spelled as a bag spells it.
std::string RewardText(const SdkEventManager::Parameters& parameters) {
    // A bag is borrowed for its spelling. It gets at most one value, so the first group that is
    // not empty holds it; with no parameters, or an unsupported first one, the text is empty.
    CustomData bag;
    if (!parameters.empty()) TryAdd(bag, "reward", parameters.front().value);
    for (const auto* group : bag.Groups())
        if (!group->empty()) return group->front().text;
    return {};
}

const char* InteractionText(InteractionType type) {
    switch (type) {
        case InteractionType::Tapped: return "tapped";
        case InteractionType::Completed: return "completed";
        case InteractionType::Failed: return "failed";
    }
    // Reached by a value outside the enumeration, such as one made by a cast.
    throw std::out_of_range("type");
}

const char* AdEventName(AdType adType) {
    switch (adType) {
        case AdType::Rewarded: return "rewarded";
        case AdType::Inter: return "interstitial";
    }
    throw std::out_of_range("adType");
}

}  // namespace

void SdkEventManager::LogProgressionEvent(ProgressionEventType type, std::string_view name,
                                          const Parameters& parameters) {
    const CustomData bag = CreateCustomData(parameters);
    switch (type) {
        case ProgressionEventType::Start:
            Drennic::SendProgressionData(LevelEvent::Start, name, bag);
            return PublisherSdk::Current().MissionStarted(name);
        case ProgressionEventType::Complete:
            Drennic::SendProgressionData(LevelEvent::Complete, name, bag);
            // The backend gets the whole bag, the publisher just the first parameter as text, so
            // the order of the caller's parameters matters here.
            return PublisherSdk::Current().MissionCompleted(name, RewardText(parameters));
        case ProgressionEventType::Fail:
            Drennic::SendProgressionData(LevelEvent::Fail, name, bag);
            return PublisherSdk::Current().MissionFailed("FAIL");
    }
    throw std::out_of_range("type");
}

void SdkEventManager::LogUpgradeEvent(std::string_view itemId, int itemLevel) {
    PublisherSdk::Current().ItemUpgraded(PublisherSdk::UpgradeKind::Item, itemId, itemLevel,
                                         kUpgradeFlowReason);
    // The item is part of the event's name: `sword` at level 3 sends `upgraded_sword` with
    // `itemLevel` 3.
    LogEventOnlyTw("upgraded_" + std::string(itemId), {{"itemLevel", itemLevel}});
}

void SdkEventManager::LogEvent(std::string_view eventName, const Parameters& parameters) {
    LogEventOnlyTw(eventName, parameters);
    // The publisher SDK gets the name without the parameters.
    PublisherSdk::Current().DesignEvent(eventName);
}

void SdkEventManager::LogADEvent(AdType adType, InteractionType type, int count,
                                 const Parameters& parameters) {
    CustomData bag;
    // A completed rewarded ad with a count of 5 is sent as `rewarded`, with `type` `completed`,
    // `count` 5, and then the caller's own parameters.
    bag.AddObject("type", InteractionText(type)).AddObject("count", count);
    for (const auto& [name, value] : parameters) AddParameter(bag, name, value);
    Drennic::SendCustomEvent(AdEventName(adType), bag);
}

void SdkEventManager::LogUserJourneyStartEvent(std::string_view eventName, const Parameters& parameters) {
    LogEventOnlyTw(eventName, parameters);
}

void SdkEventManager::LogUserJourneyCompleteEvent(std::string_view eventName, const Parameters& parameters) {
    LogEventOnlyTw(eventName, parameters);
}

void SdkEventManager::LogStoreEvent(std::string_view itemName, std::string_view currency, int amount) {
    LogEventOnlyTw("store_interaction",
                   {{"item_name", itemName}, {"currency", currency}, {"amount", amount}});
}

void SdkEventManager::LogCurrencyEvent(std::string_view eventName, const Parameters& parameters) {
    LogEventOnlyTw(eventName, parameters);
}

void SdkEventManager::LogEventOnlyTw(std::string_view eventName, const Parameters& parameters) {
    Drennic::SendCustomEvent(eventName, CreateCustomData(parameters));
}

CustomData SdkEventManager::CreateCustomData(const Parameters& parameters) {
    CustomData bag;
    for (const auto& [name, value] : parameters) AddParameter(bag, name, value);
    return bag;
}

void SdkEventManager::AddParameter(CustomData& bag, std::string_view name, const ParameterValue& value) {
    // The event still goes out without this parameter. A null C string ends up here too, since
    // `ParameterValue` leaves it unsupported.
    if (!TryAdd(bag, name, value)) Log::Error("Parameter Type Is Not Supported");
}

}  // namespace TWKessit
