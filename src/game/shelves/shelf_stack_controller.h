#pragma once

#include "game/shelves/shelf_stack_owner.h"

namespace ShopSystem {

/// The stock of a shelf, which player and staff fill and customers take from. With `IsGarbage` it is the
/// trash bin's sink instead, and pools whatever a run has brought.
class ShelfStackController : public ShelfStackOwner {
public:
    /// The sink has emptied itself, even of nothing.
    Event<> GarbageDelivered;

    /// Shakes the collector if it is a shelf or the bin.
    static void ShakeIfShelf(IStackCollector& collector);

    void ListFields(Fields& fields) override;

protected:
    void OnTransferComplete() override;

private:
    void Garbage();

    bool IsGarbage = false;
};

}  // namespace ShopSystem
