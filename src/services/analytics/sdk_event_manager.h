#pragma once

#include <string_view>
#include <vector>

#include "backend/records/custom_data.h"
#include "services/analytics/parameter.h"

namespace TWKessit {

enum class ProgressionEventType { Start, Complete, Fail };
enum class InteractionType { Tapped, Completed, Failed };
enum class AdType { Rewarded, Inter };

/// The one place through which the game reports analytics, to the backend and to the publisher.
///
///     SdkEventManager::LogADEvent(AdType::Rewarded, InteractionType::Tapped, count, {{"rewarded_name",
///     id}});
///
/// A parameter of an unsupported type is logged as an error and left out; a name that is given twice throws.
class SdkEventManager {
public:
    using Parameters = std::vector<Parameter>;

    /// For `Complete`, the first parameter's value is the reward that the publisher is told of.
    static void LogProgressionEvent(ProgressionEventType type, std::string_view name,
                                    const Parameters& parameters = {});
    static void LogUpgradeEvent(std::string_view itemId, int itemLevel);
    static void LogEvent(std::string_view eventName, const Parameters& parameters = {});

    // These go to the backend alone.

    static void LogADEvent(AdType adType, InteractionType type, int count, const Parameters& parameters = {});
    static void LogUserJourneyStartEvent(std::string_view eventName, const Parameters& parameters = {});
    static void LogUserJourneyCompleteEvent(std::string_view eventName, const Parameters& parameters = {});
    static void LogStoreEvent(std::string_view itemName, std::string_view currency, int amount);
    static void LogCurrencyEvent(std::string_view eventName, const Parameters& parameters = {});
    static void LogEventOnlyTw(std::string_view eventName, const Parameters& parameters = {});

    static DrennicSDK::CustomData CreateCustomData(const Parameters& parameters);
    static void AddParameter(DrennicSDK::CustomData& bag, std::string_view name, const ParameterValue& value);
};

}  // namespace TWKessit
