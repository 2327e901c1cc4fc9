#pragma once

#include <array>

#include "services/ads/sample_ad.h"
#include "services/sdks/ad_mediation_sdk.h"

namespace desktop {

/// The desktop's form of the ad-mediation SDK. It needs no network: after a moment it has a sample ad for any
/// unit that has an id, draws it on the game's canvas, and reports a revenue of 0.
class SampleAdSdk final : public OutsideSdks::AdMediationSdk {
public:
    std::string_view Identifier() const override { return "sample"; }
    std::string_view Version() const override { return "1.0"; }

    void Initialize() override { StartUp(); }

    void Load(FullScreenFormat format, std::string_view adUnitId) override {
        LoadFullScreen(format, std::string(adUnitId));
    }
    bool IsReady(FullScreenFormat format, std::string_view adUnitId) const override;
    void Show(FullScreenFormat format, std::string_view adUnitId) override {
        Present(format, std::string(adUnitId));
    }

    void CreateBanner(std::string_view adUnitId, BannerPosition, Color background) override {
        LoadBanner(std::string(adUnitId), background);
    }
    void SetBannerShown(std::string_view, bool isShown) override;

private:
    Task StartUp();
    Task LoadFullScreen(FullScreenFormat format, std::string adUnitId);
    Task Present(FullScreenFormat format, std::string adUnitId);
    Task LoadBanner(std::string adUnitId, Color background);
    Task RefreshBanner();

    /// By format, the unit whose ad is waiting to be shown.
    std::array<std::optional<std::string>, 2> _loadedUnits;
    Handle<OutsideSdks::SampleAd> _fullScreenAd;

    Handle<Node> _banner;
    std::string _bannerUnitId;
    bool _isBannerWanted = false;
};

}  // namespace desktop
