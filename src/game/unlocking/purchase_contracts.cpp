/*
 * Names each field of the pop-up data for the field visitor; the icon alone is listed as optional,
 * in line with its null default.
 */
#include "game/unlocking/purchase_contracts.h"

#include "engine/render/sprite.h"

namespace PurchaseSystem {

void MonetizedPurchasePopUpData::ListFields(Fields& fields) {
    fields("RewardedId", RewardedId);
    fields("HeaderName", HeaderName);
    fields("BodyName", BodyName);
    fields.Optional("ContentIcon", ContentIcon);
    fields("HasExtraInfo", HasExtraInfo);
    fields("ExtraInfo", ExtraInfo);
    fields("UnlockCostData", UnlockCostData);
}

}  // namespace PurchaseSystem
