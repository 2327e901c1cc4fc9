#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/services.h"
#include "engine/math/math.h"

namespace OutsideSdks {

/// What is known of an ad that has been shown.
struct AdInfo {
    /// The list of ad networks that were asked in turn.
    struct Waterfall {
        std::string name;
        std::string testName;
        std::int64_t latencyMillis = 0;
    };

    std::string adUnitIdentifier;
    std::string networkName;
    std::string adFormat;
    std::string revenuePrecision;
    std::string demandSidePlatform;
    /// In US dollars.
    double revenue = 0;
    std::string placement;
    Waterfall waterfall;
};

/// The SDK that fetches ads from the ad networks and shows them. Its callbacks arrive in a later frame, never
/// inside the call that causes them. As it stands here it has no ads and never becomes ready; a platform
/// binds its own form in the world's services.
class AdMediationSdk {
public:
    enum class FullScreenFormat { Interstitial, Rewarded };
    enum class BannerPosition { BottomCenter };

    /// Carries the id of the ad unit.
    using RevenueEvent = engine::Event<std::string_view, const AdInfo&>;

    struct AdCallbacks {
        engine::Event<> OnLoaded, OnLoadFailed, OnClicked;
        RevenueEvent OnRevenuePaid;
    };
    struct FullScreenCallbacks : AdCallbacks {
        engine::Event<> OnDisplayed, OnDisplayFailed, OnHidden;
    };
    struct RewardedCallbacks : FullScreenCallbacks {
        /// Comes before `OnHidden`, or not at all.
        engine::Event<> OnRewardReceived;
    };
    struct BannerCallbacks : AdCallbacks {
        engine::Event<> OnExpanded, OnCollapsed;
    };

    static AdMediationSdk& Current() { return engine::SystemOf<AdMediationSdk>(); }
    virtual ~AdMediationSdk() = default;

    /// The lower-case name under which its revenue is reported.
    virtual std::string_view Identifier() const { return "none"; }
    virtual std::string_view Version() const { return "0"; }

    virtual void SetDoNotSell(bool /*doNotSell*/) {}
    virtual void SetAgeRestrictedUser(bool /*isRestricted*/) {}
    virtual void SetUserConsent(bool /*hasConsented*/) {}
    virtual void SetUserId(std::string_view /*userId*/) {}
    virtual void SetSdkKey(std::string_view /*key*/) {}
    virtual void Initialize() {}

    /// A loaded ad can be shown once.
    virtual void Load(FullScreenFormat, std::string_view /*adUnitId*/) {}
    virtual bool IsReady(FullScreenFormat, std::string_view /*adUnitId*/) const { return false; }
    virtual void Show(FullScreenFormat, std::string_view /*adUnitId*/) {}

    /// The banner loads by itself, and stays hidden until it is asked for.
    virtual void CreateBanner(std::string_view /*adUnitId*/, BannerPosition, engine::Color /*background*/) {}
    virtual void SetBannerShown(std::string_view /*adUnitId*/, bool /*isShown*/) {}

    FullScreenCallbacks& CallbacksOf(FullScreenFormat format) {
        return format == FullScreenFormat::Rewarded ? Rewarded : Interstitial;
    }

    engine::Event<> OnInitialized;
    FullScreenCallbacks Interstitial;
    RewardedCallbacks Rewarded;
    BannerCallbacks Banner;
    FullScreenCallbacks AppOpen;
};

}  // namespace OutsideSdks
