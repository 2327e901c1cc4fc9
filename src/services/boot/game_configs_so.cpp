/*
 * Ties the configuration's members to the names they have in asset data, and defines a copy that
 * takes over only part of them. The copy is a fresh asset: a member that the constructor leaves
 * out starts from its default in the header.
 */
#include "services/boot/game_configs_so.h"

#include "engine/render/texture.h"

namespace TW::Kessit {

REGISTER_TYPE(GameConfigsSO);

// The base is default-constructed, so nothing of the other's DataAsset state comes along. Whatever
// is not in this list keeps its header default: in a copy IsAdEnabled is false and icon is null,
// whatever the source holds. A new member needs an entry here if copies are to carry it.
GameConfigsSO::GameConfigsSO(const GameConfigsSO& other)
    : DataAsset(),
      companyName(other.companyName),
      teamID(other.teamID),
      productName(other.productName),
      bundleID(other.bundleID),
      version(other.version),
      iosBuildNo(other.iosBuildNo),
      drdBuildNo(other.drdBuildNo),
      socialAppID(other.socialAppID) {}

void GameConfigsSO::ListFields(Fields& fields) {
    fields("companyName", companyName);
    fields("teamID", teamID);
    fields("productName", productName);
    fields("bundleID", bundleID);
    fields("version", version);
    fields("iosBuildNo", iosBuildNo);
    fields("iosAppID", iosAppID);
    fields("drdBuildNo", drdBuildNo);
    fields("drdAppID", drdAppID);
    fields("socialAppID", socialAppID);
    fields("socialClientToken", socialClientToken);
    fields("drennicAppID", drennicAppID);
    fields("drennicAppSecret", drennicAppSecret);
    fields("IsAdEnabled", IsAdEnabled);
    fields("MediationSdkKey", MediationSdkKey);
    fields("ios_rewardedId", ios_rewardedId);
    fields("ios_interID", ios_interID);
    fields("ios_bannerID", ios_bannerID);
    fields("drd_rewardedId", drd_rewardedId);
    fields("drd_interID", drd_interID);
    fields("drd_bannerID", drd_bannerID);
    fields("IsMmpActive", IsMmpActive);
    fields("attributionDevKey", attributionDevKey);
    fields("IsCloudSdkActive", IsCloudSdkActive);
    fields.Optional("icon", icon);
}

}  // namespace TW::Kessit
