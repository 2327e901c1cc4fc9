#pragma once

#include "game/interaction/interactor.h"

namespace ShopSystem {

class ShelfStackController;
class TrashBin;

/// The bin's trigger, where the player throws away whatever they carry.
class TrashInteractable : public Component, public InteractableSystem::IInteractable {
public:
    void InteractionStart(InteractableSystem::IInteractor& interactor) override;
    void InteractionEnd(InteractableSystem::IInteractor& interactor) override;

    void ListFields(Fields& fields) override;

private:
    ShelfStackController* shelfStackController = nullptr;
    TrashBin* trashBin = nullptr;
};

}  // namespace ShopSystem
