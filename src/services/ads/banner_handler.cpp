/*
 * Decides when the banner is seen. The first load starts a routine that waits a second and then
 * shows or hides it by the stored switches; later loads merely hide it if ads are off.
 */
#include "services/ads/banner_handler.h"

#include "services/ads/ad_config.h"
#include "services/ads/ad_mediation_manager.h"

namespace TWKessit {

REGISTER_TYPE(BannerHandler);

void BannerHandler::OnBannerLoaded() {
    if (!AdConfig::IsAdsEnable()) SetBannerActive(false);
    if (!std::exchange(_isBannerLoaded, true)) StartBanner();
}

void BannerHandler::SetBannerActive(bool isActive) {
    AdMediationManager::SetActiveBanner(isActive);
}

Routine BannerHandler::BannerShow() {
    if (AdConfig::IsAdsEnable()) {
        // Already true when `OnBannerLoaded` starts this; an earlier `StartBanner` waits here.
        co_await Until([this] { return _isBannerLoaded; });
        co_await Seconds(1);
    }
    SetBannerActive(AdConfig::AllowsUnaskedAds());
}

void BannerHandler::CreateBannerCanvas() {
    if (!bannerCanvas)
        bannerCanvas = &Scene::Current().Instantiate(LoadAsset<Template>("ads/banner_canvas"), &GetNode());
}

}  // namespace TWKessit
