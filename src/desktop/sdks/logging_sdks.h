/*
 * Turns calls to the outside SDKs into lines of the engine's log. Each override hands its
 * arguments to LogSdkCall, which formats them and writes one line at info level; the classes hold
 * no state, so calls may come in any order.
 */
#pragma once

#include <fmt/core.h>

#include "engine/core/log.h"
#include "services/sdks/outside_sdks.h"

// The desktop's forms of the outside SDKs in a debug build: they send nothing, and log the calls they get.

namespace desktop {

// The format string is tied to the argument types, so in C++20 a placeholder that does not suit
// its argument stops the build instead of failing at run time.
template <class... Args>
void LogSdkCall(fmt::format_string<Args...> format, Args&&... args) {
    engine::Log::Info(fmt::format(format, std::forward<Args>(args)...));
}

class LoggingPublisherSdk final : public OutsideSdks::PublisherSdk {
public:
    void MissionStarted(std::string_view missionId) override {
        LogSdkCall("publisher: mission {} started", missionId);
    }
    void MissionCompleted(std::string_view missionId, std::string_view reward) override {
        LogSdkCall("publisher: mission {} completed, reward \"{}\"", missionId, reward);
    }
    void MissionFailed(std::string_view missionId) override {
        LogSdkCall("publisher: mission {} failed", missionId);
    }
    // The kind of upgrade is left out of the log. Item "bow" at level 3 for reason 1 reads
    // "publisher: bow upgraded to level 3, reason 1".
    void ItemUpgraded(UpgradeKind, std::string_view itemId, int level, int flowReason) override {
        LogSdkCall("publisher: {} upgraded to level {}, reason {}", itemId, level, flowReason);
    }
    void DesignEvent(std::string_view eventName) override { LogSdkCall("publisher: event {}", eventName); }
};

class LoggingAnalyticsSdk final : public OutsideSdks::AnalyticsSdk {
public:
    void Initialize() override { LogSdkCall("analytics: started"); }
};

class LoggingSocialSdk final : public OutsideSdks::SocialSdk {
public:
    void Initialize() override { LogSdkCall("social network: started"); }
    void SetAdvertiserTracking(bool isOn) override {
        // fmt writes a bool as "true" or "false", not as 1 or 0.
        LogSdkCall("social network: advertiser tracking {}", isOn);
    }
    void SetAdvertiserIdCollection(bool isOn) override {
        LogSdkCall("social network: advertiser id collection {}", isOn);
    }
};

}  // namespace desktop
