#pragma once

#include "game/interaction/interactor.h"

namespace ShopSystem {
class Shelf;
}

namespace Units::CustomerNpcs {

class CustomerNpc;
class CustomerStackController;

/// A customer's trigger, which is on only while it waits at its shelf.
class CustomerInteractor : public InteractableSystem::Interactor {
public:
    CustomerNpcs::CustomerStackController& CustomerStackController() const {
        return *customerStackController;
    }
    /// The only shelf that may hand it a plant.
    ShopSystem::Shelf* DesiredShelf() const;

    void ListFields(Fields& fields) override;

private:
    CustomerNpcs::CustomerStackController* customerStackController = nullptr;
    CustomerNpc* customerNpc = nullptr;
};

}  // namespace Units::CustomerNpcs
