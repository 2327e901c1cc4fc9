#pragma once

#include "services/sdks/ad_mediation_sdk.h"

namespace OutsideSdks {

/// Calls `handler(adUnitId, info, label)` with the revenue of each ad of one format. The label is a literal.
template <class Owner, class Handler>
void TrackRevenue(AdMediationSdk::AdCallbacks& ads, Owner* owner, Handler handler, const char* label) {
    ads.OnRevenuePaid.Add(owner, [handler, label](std::string_view adUnitId, const AdInfo& info) {
        handler(adUnitId, info, label);
    });
}

}  // namespace OutsideSdks
