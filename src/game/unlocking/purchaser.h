/*
 * Ties a payment record to the point that money flows to, and tells whether payment can still be
 * taken. Both pointers start null and are not owned, so whoever sets them must keep their targets
 * alive.
 */
#pragma once

#include "game/unlocking/purchase_records.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace Effects {
class ParticleSo;
}

namespace UnlockableSystem {

/// Takes payments into a `PurchasableSaveData`.
class IPurchaser {
public:
    virtual bool IsPurchasable() const = 0;

    Event<> OnPurchaserProgress;
    Event<> OnPurchaserInteractionFinished;
    PurchaseSystem::PurchasableSaveData* PurchasableSaveData = nullptr;
    Node* PurchasingCurrencyFlowPoint = nullptr;

protected:
    ~IPurchaser() = default;
};

class Purchaser : public Component, public IPurchaser {
public:
    // False both before a record is attached and after it is marked as bought; the null test makes
    // the early question possible.
    bool IsPurchasable() const override { return PurchasableSaveData && !PurchasableSaveData->IsPurchased(); }

    void ListFields(Fields& fields) override;

private:
    Image* progressFillImage = nullptr;
    Text* priceText = nullptr;
    const Effects::ParticleSo* particleOnPurchase = nullptr;
};

/// Marks the volume of a `Purchaser`.
class PurchaseTrigger : public Component {};

}  // namespace UnlockableSystem
