#pragma once

#include <string>

#include "engine/assets/data_asset.h"
#include "framework/prelude.h"

namespace DrennicSDK {

/// Where the backend is, and who the game is to it.
struct DrennicSettingsSO : DataAsset {
    std::string AppID;
    std::string AppSecret;
    /// "host" or "host:port". Without one, requests fail at once and the game runs on its defaults.
    std::string Host;
    /// A file of certificates to trust besides those of the system.
    std::string CaFile;

    static DrennicSettingsSO& Get() { return LoadAsset<DrennicSettingsSO>("DrennicSettings"); }

    void ListFields(Fields& fields) override;
};

}  // namespace DrennicSDK
