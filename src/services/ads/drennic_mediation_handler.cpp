/*
 * Hooks two static functions into the backend SDK's start-up. When compliance is accepted, consent
 * flags go to the ad SDKs; when the backend has initialized, four ad formats are subscribed to,
 * and a paid impression then becomes a pair of records sent to the backend.
 */
#include "services/ads/drennic_mediation_handler.h"

#include "backend/drennic.h"
#include "services/ads/track_revenue.h"
#include "services/sdks/outside_sdks.h"

namespace DrennicSDK {

using namespace OutsideSdks;

void DrennicMediationHandler::Follow(Drennic& drennic) {
    drennic.OnComplianceAccepted.Add(&drennic, SendComplianceAcceptedCallbacks);
    drennic.OnInitialized.Add(&drennic, Init);
}

void DrennicMediationHandler::SendComplianceAcceptedCallbacks() {
    // The social SDK gets its settings only if it is already initialized, whereas the mediation
    // gets its flags either way.
    if (SocialSdk& social = SocialSdk::Current(); social.IsInitialized()) {
        social.SetAdvertiserTracking(true);
        social.SetAdvertiserIdCollection(true);
    }
    AdMediationSdk& mediation = AdMediationSdk::Current();
    mediation.SetDoNotSell(true);
    mediation.SetAgeRestrictedUser(false);
    mediation.SetUserConsent(true);
}

void DrennicMediationHandler::Init() {
    AdMediationSdk& sdk = AdMediationSdk::Current();
    // The handler is static and there is no component here, so the SDK itself stands as the owner
    // of these subscriptions.
    TrackRevenue(sdk.Interstitial, &sdk, OnImpressionTrackedEvent, "fullscreen");
    TrackRevenue(sdk.Rewarded, &sdk, OnImpressionTrackedEvent, "rewarded");
    TrackRevenue(sdk.Banner, &sdk, OnImpressionTrackedEvent, "banner");
    TrackRevenue(sdk.AppOpen, &sdk, OnImpressionTrackedEvent, "appopen");
}

void DrennicMediationHandler::OnImpressionTrackedEvent(std::string_view adUnitId, const AdInfo& info,
                                                       std::string_view /*label*/) {
    const AdMediationSdk& sdk = AdMediationSdk::Current();
    // The first record describes the paid impression, the second its waterfall. The unit appears
    // twice: `unit` comes from the ad's info, `unit_id` from the callback's argument.
    CustomData revData;
    revData.AddObject("mediation", sdk.Identifier())
        .AddObject("sdk_version", sdk.Version())
        .AddObject("unit", info.adUnitIdentifier)
        .AddObject("unit_id", adUnitId)
        .AddObject("network", info.networkName)
        .AddObject("format", info.adFormat)
        .AddObject("precision", info.revenuePrecision)
        .AddObject("name", info.demandSidePlatform)
        .AddObject("revenue", info.revenue);
    CustomData customData;
    customData.AddObject("waterfall_name", info.waterfall.name)
        .AddObject("waterfall_latency_millis", info.waterfall.latencyMillis)
        .AddObject("waterfall_test_name", info.waterfall.testName);
    DrennicBase::AdImpressionEvent(revData, customData);
}

}  // namespace DrennicSDK
