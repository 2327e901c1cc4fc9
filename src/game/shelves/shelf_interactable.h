#pragma once

#include "game/interaction/interactor.h"

namespace ShopSystem {

class Shelf;
class ShelfStackController;

/// A shelf's trigger. The player may always fill it; anybody else deals only with the shelf they came for.
class ShelfInteractable : public Component, public InteractableSystem::IInteractable {
public:
    void InteractionStart(InteractableSystem::IInteractor& interactor) override;
    void InteractionEnd(InteractableSystem::IInteractor& interactor) override;

    void ListFields(Fields& fields) override;

private:
    void OnPlayerInteractEnter();
    void OnPlayerInteractExit();

    Shelf* shelf = nullptr;
    ShelfStackController* shelfStackController = nullptr;
    Node* spriteTransform = nullptr;
};

}  // namespace ShopSystem
