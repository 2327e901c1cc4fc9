#pragma once

#include "framework/prelude.h"
#include "services/sdks/ad_mediation_sdk.h"

/// Passes the revenue of ads on to the attribution SDK, in a debug build that has attribution switched on.
class ThirdPartyEventManager : public Component {
public:
    static void OnImpressionTrackedEvent(std::string_view adUnitId, const OutsideSdks::AdInfo& info,
                                         std::string_view format);

    void OnCreate() override;
};
