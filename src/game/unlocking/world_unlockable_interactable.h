/*
 * Links the trigger of a marker to the area that it sells. `InitPurchasable` stores the area, and
 * the player's interactions are then passed on to it, so it has to be called before the first of
 * them.
 */
#pragma once

#include "game/interaction/interactor.h"

namespace PurchaseSystem {
class PurchasableVisualHandler;
}
namespace UnlockableSystem {
class PurchasableWorldObject;
}

namespace ShopSystem {

/// The trigger of a price marker, in which the player pays.
class WorldUnlockableInteractable : public Component, public InteractableSystem::IInteractable {
public:
    void InitPurchasable(UnlockableSystem::PurchasableWorldObject& purchasable) {
        AttachedPurchasableWorldObject = &purchasable;
    }

    void InteractionStart(InteractableSystem::IInteractor& interactor) override;
    void InteractionEnd(InteractableSystem::IInteractor& interactor) override;

    void ListFields(Fields& fields) override;

    // Not owned, and null until `InitPurchasable`. Unlike `VisualHandler` it is not a listed
    // field, so code has to set it at run time.
    UnlockableSystem::PurchasableWorldObject* AttachedPurchasableWorldObject = nullptr;
    PurchaseSystem::PurchasableVisualHandler* VisualHandler = nullptr;
};

}  // namespace ShopSystem
