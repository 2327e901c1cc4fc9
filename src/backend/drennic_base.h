#pragma once

#include <optional>

#include "backend/drennic_enums.h"
#include "backend/records/custom_data.h"
#include "backend/records/records.h"
#include "engine/core/services.h"

namespace DrennicSDK {

using namespace DataModels;

/// What the parts of the SDK share, and the builders that turn a report into a record in the queue. Like all
/// the SDK's state it belongs to the world, and starts afresh with a new one.
class DrennicBase {
public:
    static constexpr std::string_view drennicSdkVersion = "v0.2.0";
    static constexpr std::string_view drennicApiVersion = "v2";
    static constexpr std::string_view DRENNIC_REMOTE_DATA_STR = "DRENNIC_REMOTE_DATA";

    struct State {
        std::optional<InitResponse> _initResponse;
        std::optional<UserResponse> _userResponse;
        DrennicEnvironment Environment = DrennicEnvironment::Production;
        std::string ConsentStatus = "NotDetermined";
        std::optional<SessionData> currentSession;
    };
    static State& Shared() { return SystemOf<State>(); }

    static const std::string& AppID();
    static const std::string& AppSecret();
    static const std::string& Host();

    /// The installation's counters of records (from 1) and sessions (from 0). Reading one advances it.
    static std::int64_t Order();
    static std::int64_t SessionNumber();
    /// Opens a session if there is none yet.
    static SessionData& CurrentSession();

    // Where a report comes with a text in place of a bag, an empty text stands for no bag.

    static void Event(std::string_view type, const CustomData& customData);
    static void Event(std::string_view type, std::string_view jsonData);
    static void RevenueEvent(std::string_view type, const CustomData& revData, const CustomData& customData);
    static void RevenueEvent(std::string_view type, const CustomData& revData, std::string_view customData);
    static void AdImpressionEvent(const CustomData& revData, const CustomData& customData);
    static void AdImpressionEvent(const CustomData& revData, std::string_view customData);
    static void MonitoringData(std::string_view type, const CustomData& customData);
    static void MonitoringData(std::string_view type, std::string_view jsonData);
    static void Transaction(std::string_view type, std::int64_t amount, std::int64_t final_amount,
                            std::string_view source);
    static void MmpEvent(std::string_view mmpUserId);

    /// Reports the start or end of a level, unless it is out of turn: starts and ends must alternate.
    static void HandleProgressionData(LevelEvent eventType, const std::optional<CustomData>& customData);
    /// Samples the frame rate from a level's start to its end.
    static void HandleMonitoringData(LevelEvent eventType);

    static void ShowConsentDialog(const ComplianceContent& content);
};

}  // namespace DrennicSDK
