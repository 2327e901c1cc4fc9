#pragma once

#include <string>

#include "framework/prelude.h"

namespace engine {
class Texture;
}

namespace TW::Kessit {

/// The application's identity, and the switches and ids of the outside SDKs.
class GameConfigsSO : public DataAsset {
public:
    static constexpr std::string_view CONFIGSFILEPATH = "GameConfigs";
    static constexpr std::string_view ICONPATH = "/TWKessit/Icon/";

    static GameConfigsSO& GetGameConfigsSO() { return LoadAsset<GameConfigsSO>(CONFIGSFILEPATH); }

    GameConfigsSO() = default;
    /// Takes over the other's identity, but none of its switches, keys or ad units.
    explicit GameConfigsSO(const GameConfigsSO& other);

    void ListFields(Fields& fields) override;

    std::string companyName = "Tarnwick";
    std::string teamID;
    std::string productName;
    std::string bundleID;
    std::string version;
    int iosBuildNo = 0;
    std::string iosAppID;
    int drdBuildNo = 1;
    std::string drdAppID;

    std::string socialAppID;
    std::string socialClientToken;
    std::string drennicAppID;
    std::string drennicAppSecret;

    bool IsAdEnabled = false;
    std::string MediationSdkKey;
    std::string ios_rewardedId;
    std::string ios_interID;
    std::string ios_bannerID;
    std::string drd_rewardedId;
    std::string drd_interID;
    std::string drd_bannerID;

    /// Whether ad revenue goes to the attribution SDK.
    bool IsMmpActive = false;
    std::string attributionDevKey;
    bool IsCloudSdkActive = false;
    const Texture* icon = nullptr;
};

}  // namespace TW::Kessit
