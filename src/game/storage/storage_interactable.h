#pragma once

#include "game/interaction/interactor.h"

namespace ShopSystem {

class StorageShelf;

/// A counter's trigger, for the player and for the employees who were sent to it.
class StorageInteractable : public Component, public InteractableSystem::IInteractable {
public:
    void InteractionStart(InteractableSystem::IInteractor& interactor) override;
    void InteractionEnd(InteractableSystem::IInteractor& interactor) override;

    void ListFields(Fields& fields) override;

private:
    StorageShelf* attachedStorageShelf = nullptr;
};

}  // namespace ShopSystem
