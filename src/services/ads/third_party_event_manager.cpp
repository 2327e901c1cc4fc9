/*
 * Listens for the revenue of four ad formats and logs it with the attribution SDK, if both
 * switches allow it at that moment. The handler is static and keeps nothing, so the component
 * serves just as the owner of the subscriptions.
 */
#include "services/ads/third_party_event_manager.h"

#include "services/ads/track_revenue.h"
#include "services/boot/game_configs_so.h"
#include "services/boot/game_settings.h"
#include "services/sdks/attribution_sdk.h"

using namespace OutsideSdks;
using namespace TW::Kessit;

REGISTER_TYPE(ThirdPartyEventManager);

void ThirdPartyEventManager::OnImpressionTrackedEvent(std::string_view adUnitId, const AdInfo& info,
                                                      std::string_view format) {
    if (!GameSettings::GameSettingsSo()->IsDebugBuild() || !GameConfigsSO::GetGameConfigsSO().IsMmpActive)
        return;

    // `ad_format` is the label given in `OnCreate`, not the format named in `info`.
    const AttributionSdk::Details details{
        {"ad_platform", std::string(AdMediationSdk::Current().Identifier())},
        {"ad_source", info.networkName},
        {"ad_unit_name", std::string(adUnitId)},
        {"ad_format", std::string(format)},
        {"precision", info.revenuePrecision},
    };
    // The amount is passed on as it comes, labelled as US dollars without conversion.
    AttributionSdk::Current().LogAdRevenue(info.networkName, AttributionSdk::Mediation::Custom, info.revenue,
                                           "USD", details);
}

void ThirdPartyEventManager::OnCreate() {
    // The subscriptions below belong to this component, so it has to outlive the scene it was made
    // in.
    GetNode().KeepAcrossScenes();

    AdMediationSdk& sdk = AdMediationSdk::Current();
    TrackRevenue(sdk.Interstitial, this, OnImpressionTrackedEvent, "interstitial");
    TrackRevenue(sdk.Rewarded, this, OnImpressionTrackedEvent, "rewarded");
    TrackRevenue(sdk.Banner, this, OnImpressionTrackedEvent, "banner");
    TrackRevenue(sdk.AppOpen, this, OnImpressionTrackedEvent, "appopen");
}
