#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/services.h"

namespace OutsideSdks {

/// The SDK that credits installations, and what they earn, to campaigns. As it stands here it sends nothing.
class AttributionSdk {
public:
    /// Its codes for ad-mediation SDKs; one that it does not know by name is `Custom`.
    enum class Mediation { Custom };
    using Details = std::map<std::string, std::string>;

    static AttributionSdk& Current() { return engine::SystemOf<AttributionSdk>(); }
    virtual ~AttributionSdk() = default;

    virtual void LogAdRevenue(std::string_view /*network*/, Mediation, double /*revenue*/,
                              std::string_view /*currency*/, const Details&) {}
};

}  // namespace OutsideSdks
