#include "desktop/sdks/sample_ad_sdk.h"

#include "engine/core/guard.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"

namespace desktop {
namespace {

using namespace OutsideSdks;

constexpr RealSeconds kStartUpTime(0.2f);
constexpr int kLoadMilliseconds = 500;
constexpr RealSeconds kLoadTime(kLoadMilliseconds / 1000.f);

/// The second is what the settings hold for a unit that nobody has filled in.
bool IsUnknownUnit(std::string_view adUnitId) {
    return adUnitId.empty() || adUnitId == "empty";
}

/// Each format has a template of its name.
SampleAd& MakeAd(const std::string& format) {
    Node& node = Scene::Current().Instantiate(LoadAsset<Template>("ads/sample_" + format));
    node.KeepAcrossScenes();
    return node.Require<SampleAd>();
}

void ReportImpression(AdMediationSdk::AdCallbacks& callbacks, const std::string& adUnitId,
                      const std::string& format) {
    const AdInfo info{.adUnitIdentifier = adUnitId,
                      .networkName = "sample",
                      .adFormat = format,
                      .revenuePrecision = "exact",
                      .demandSidePlatform = {},
                      .revenue = 0,
                      .placement = {},
                      .waterfall = {"samples", "none", kLoadMilliseconds}};
    Guarded([&] { callbacks.OnRevenuePaid(adUnitId, info); });
}

}  // namespace

Task SampleAdSdk::StartUp() {
    co_await kStartUpTime;
    OnInitialized();
}

Task SampleAdSdk::LoadFullScreen(FullScreenFormat format, std::string adUnitId) {
    co_await kLoadTime;
    if (IsUnknownUnit(adUnitId)) co_return CallbacksOf(format).OnLoadFailed();
    _loadedUnits[std::size_t(format)] = adUnitId;
    CallbacksOf(format).OnLoaded();
}

bool SampleAdSdk::IsReady(FullScreenFormat format, std::string_view adUnitId) const {
    return _loadedUnits[std::size_t(format)] == adUnitId;
}

Task SampleAdSdk::Present(FullScreenFormat format, std::string adUnitId) {
    co_await NextFrame();
    FullScreenCallbacks& callbacks = CallbacksOf(format);
    if (!IsReady(format, adUnitId) || _fullScreenAd) co_return callbacks.OnDisplayFailed();

    _loadedUnits[std::size_t(format)].reset();
    const std::string formatName = format == FullScreenFormat::Rewarded ? "rewarded" : "interstitial";
    _fullScreenAd = &MakeAd(formatName);
    _fullScreenAd->OnClicked.Add(this, [&callbacks] { callbacks.OnClicked(); });
    // The ad catches every new press, but a finger that is down already would keep its hold on the game.
    Input::Current().CancelTouches();
    // Whatever goes wrong in the game's handlers, the player must be able to leave the ad.
    Guarded([&] { callbacks.OnDisplayed(); });
    ReportImpression(callbacks, adUnitId, formatName);

    co_await Until([this] { return _fullScreenAd->IsClosed(); });
    _fullScreenAd->GetNode().Destroy();
    // The game resumes as soon as it hears of a reward, so the news waits until the screen is free.
    if (_fullScreenAd->HasEarnedReward()) Guarded([this] { Rewarded.OnRewardReceived(); });
    callbacks.OnHidden();
}

Task SampleAdSdk::LoadBanner(std::string adUnitId, Color background) {
    co_await kLoadTime;
    if (IsUnknownUnit(adUnitId)) co_return Banner.OnLoadFailed();

    SampleAd& ad = MakeAd("banner");
    ad.OnClicked.Add(this, [this, &ad] {
        Banner.OnClicked();
        (ad.IsExpanded() ? Banner.OnExpanded : Banner.OnCollapsed)();
    });
    _bannerUnitId = adUnitId;
    _banner = &ad.GetNode();
    _banner->GetInChildren<Image>()->SetColor(background);
    _banner->SetActive(false);
    RefreshBanner();
    Banner.OnLoaded();
}

void SampleAdSdk::SetBannerShown(std::string_view, bool isShown) {
    _isBannerWanted = isShown;
    RefreshBanner();
}

Task SampleAdSdk::RefreshBanner() {
    co_await NextFrame();
    if (!_banner || _banner->IsActiveSelf() == _isBannerWanted) co_return;
    _banner->SetActive(_isBannerWanted);
    if (_isBannerWanted) ReportImpression(Banner, _bannerUnitId, "banner");
}

}  // namespace desktop
