/*
 * Registers both components and lists the purchaser's image, text and particle as optional, so
 * that a scene may leave them out.
 */
#include "game/unlocking/purchaser.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/effects/particle_so.h"

namespace UnlockableSystem {

REGISTER_TYPE(Purchaser);
REGISTER_TYPE(PurchaseTrigger);

void Purchaser::ListFields(Fields& fields) {
    fields.Optional("progressFillImage", progressFillImage);
    fields.Optional("priceText", priceText);
    fields.Optional("particleOnPurchase", particleOnPurchase);
}

}  // namespace UnlockableSystem
