#pragma once

#include "game/interaction/interactor.h"

namespace ShopSystem {

class VipShelf;
class VipShelfStackController;

/// A VIP shelf's trigger: its customer hands a plant over through it, and the player collects the garbage.
class VipShelfInteractable : public Component, public InteractableSystem::IInteractable {
public:
    VipShelfStackController& ShelfStackController() const { return *shelfStackController; }

    void InteractionStart(InteractableSystem::IInteractor& interactor) override;
    void InteractionEnd(InteractableSystem::IInteractor& interactor) override;

    void ListFields(Fields& fields) override;

private:
    VipShelf* vipShelf = nullptr;
    VipShelfStackController* shelfStackController = nullptr;
    Node* spriteTransform = nullptr;
};

}  // namespace ShopSystem
