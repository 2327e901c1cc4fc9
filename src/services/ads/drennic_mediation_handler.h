#pragma once

#include "services/sdks/ad_mediation_sdk.h"

namespace DrennicSDK {

class Drennic;

/// Joins the backend SDK and the ad SDKs: the player's consent goes one way, and ad revenue the other.
class DrennicMediationHandler {
public:
    /// Has the backend SDK call the next two at their places in its start-up, which must not have begun.
    static void Follow(Drennic& drennic);

    static void SendComplianceAcceptedCallbacks();
    /// From now on, the revenue of every ad is reported.
    static void Init();
    /// The record names the format as the mediation does, whatever the `label`.
    static void OnImpressionTrackedEvent(std::string_view adUnitId, const OutsideSdks::AdInfo& info,
                                         std::string_view label);
};

}  // namespace DrennicSDK
