#pragma once

#include <optional>

#include "framework/patterns/singleton.h"
#include "services/ads/banner_handler.h"
#include "services/ads/inter_handler.h"
#include "services/ads/rewarded_video_handler.h"

namespace TWKessit {

/// The game's way to ads. Where the game's configuration enables them, it starts the mediation once the
/// backend SDK is up, and connects a handler for each kind of ad.
class AdManager : public Singleton<AdManager> {
public:
    void ListFields(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(StartAds()); }

    TWKessit::BannerHandler* BannerHandler = nullptr;
    TWKessit::InterHandler InterHandler;
    RWStatusHandler* rwStatusHandler = nullptr;
    /// Made with the component.
    std::optional<TWKessit::RewardedVideoHandler> RewardedVideoHandler;

private:
    Routine StartAds();
    void ConnectHandlers();
    void OnAdsSdkInitializedEvent();
};

}  // namespace TWKessit
