#pragma once

#include "engine/storage/preferences.h"
#include "services/ads/ad_config_so.h"

namespace TWKessit {

/// The ids with which ads are asked for, and the two stored switches.
class AdConfig {
public:
    static const std::string& AppID() { return AdConfigSO::Get().AppID; }
    static const std::string& RewardedID() { return AdConfigSO::Get().DRD_RewardedID; }
    static const std::string& InterID() { return AdConfigSO::Get().DRD_InterID; }
    static const std::string& BannerID() { return AdConfigSO::Get().DRD_BannerID; }

    static bool IsAdsEnable() { return Service<Preferences>().GetInt(kAdsKey, 1) != 0; }
    static void SetIsAdsEnable(bool isOn) { Service<Preferences>().SetInt(kAdsKey, isOn); }
    /// With debug ads, a request for a rewarded ad succeeds at once.
    static bool IsDebugAdsEnable() { return Service<Preferences>().GetInt(kDebugAdsKey) != 0; }
    static void SetIsDebugAdsEnable(bool isOn) { Service<Preferences>().SetInt(kDebugAdsKey, isOn); }

    /// Whether the ads that the player has not asked for, the banner and interstitials, may show.
    static bool AllowsUnaskedAds() { return IsAdsEnable() && !IsDebugAdsEnable(); }

private:
    static constexpr std::string_view kAdsKey = "IsAdsEnable";
    static constexpr std::string_view kDebugAdsKey = "IsDebugAdsEnable";
};

}  // namespace TWKessit
