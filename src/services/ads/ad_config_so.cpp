/*
 * Registers the type that holds the ad ids and lists its strings under the same names as the
 * members.
 */
#include "services/ads/ad_config_so.h"

REGISTER_TYPE(AdConfigSO);

void AdConfigSO::ListFields(Fields& fields) {
    fields("AppID", AppID);
    fields("IOS_RewardedID", IOS_RewardedID);
    fields("IOS_InterID", IOS_InterID);
    fields("IOS_BannerID", IOS_BannerID);
    fields("DRD_RewardedID", DRD_RewardedID);
    fields("DRD_InterID", DRD_InterID);
    fields("DRD_BannerID", DRD_BannerID);
}
