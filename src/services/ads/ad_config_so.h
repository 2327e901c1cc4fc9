#pragma once

#include "framework/prelude.h"

/// The ad-mediation SDK's key, and the ids of the ad units on each platform.
class AdConfigSO : public DataAsset {
public:
    static const AdConfigSO& Get() { return LoadAsset<AdConfigSO>("AdConfigSO"); }

    void ListFields(Fields& fields) override;

    std::string AppID;
    std::string IOS_RewardedID = "empty";
    std::string IOS_InterID = "empty";
    std::string IOS_BannerID = "empty";
    std::string DRD_RewardedID = "empty";
    std::string DRD_InterID = "empty";
    std::string DRD_BannerID = "empty";
};
