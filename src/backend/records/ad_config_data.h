/*
 * Describes the ad settings as nested records: a list of networks and the rules for interstitials.
 * Each record lists its own fields, and AdConfigData ties the parts together.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "framework/prelude.h"

namespace DrennicSDK::DataModels {

struct NetworkId {
    std::string key;
    // One key can carry several values, or none.
    std::vector<std::string> value;

    void ListFields(Fields& fields) {
        fields.Optional("key", key);
        fields.Optional("value", value);
    }
};

struct InterstitialLogic {
    bool is_first_level_on = false;
    double time_interval = 0;
    int level_frequency = 0;

    // All fields here are listed as optional, unlike those of the records that are sent. The
    // initial values, off and zero, are what a fresh record holds.
    void ListFields(Fields& fields) {
        fields.Optional("is_first_level_on", is_first_level_on);
        fields.Optional("time_interval", time_interval);
        fields.Optional("level_frequency", level_frequency);
    }
};

/// The backend's settings for ads.
struct AdConfigData {
    std::vector<NetworkId> network_ids;
    InterstitialLogic interstitial_logic;

    void ListFields(Fields& fields) {
        fields.Optional("network_ids", network_ids);
        fields.Optional("interstitial_logic", interstitial_logic);
    }
};

}  // namespace DrennicSDK::DataModels
