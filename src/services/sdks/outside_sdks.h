#pragma once

#include <string_view>

#include "engine/core/services.h"

/// The calls that the game makes to other companies' SDKs. As they stand here, they send nothing anywhere; a
/// platform binds its own forms in the world's services.
namespace OutsideSdks {

/// The publisher's analytics. It starts by itself.
class PublisherSdk {
public:
    enum class UpgradeKind { Item };

    static PublisherSdk& Current() { return engine::SystemOf<PublisherSdk>(); }
    virtual ~PublisherSdk() = default;

    virtual bool IsInitialized() const { return true; }
    virtual void MissionStarted(std::string_view /*missionId*/) {}
    virtual void MissionCompleted(std::string_view /*missionId*/, std::string_view /*reward*/) {}
    virtual void MissionFailed(std::string_view /*missionId*/) {}
    /// `flowReason` is one of the publisher's codes.
    virtual void ItemUpgraded(UpgradeKind, std::string_view /*itemId*/, int /*level*/, int /*flowReason*/) {}
    virtual void DesignEvent(std::string_view /*eventName*/) {}
};

/// An analytics service that gathers its figures unaided once it is started.
class AnalyticsSdk {
public:
    static AnalyticsSdk& Current() { return engine::SystemOf<AnalyticsSdk>(); }
    virtual ~AnalyticsSdk() = default;

    virtual void Initialize() {}
};

class SocialSdk {
public:
    static SocialSdk& Current() { return engine::SystemOf<SocialSdk>(); }
    virtual ~SocialSdk() = default;

    virtual void Initialize() {}
    virtual bool IsInitialized() const { return true; }
    virtual void SetAdvertiserTracking(bool /*isOn*/) {}
    virtual void SetAdvertiserIdCollection(bool /*isOn*/) {}
};

}  // namespace OutsideSdks
