#pragma once

#include "game/shelves/shelf_stack_owner.h"

namespace ShopSystem {

/// What lies on a VIP shelf: the plant under upgrade, and later the garbage that only the player may take.
class VipShelfStackController : public ShelfStackOwner {
public:
    /// Whether the oldest item on it is garbage.
    bool OffersGarbage() const;

protected:
    bool IsRunOver(const IStackCollector& collector) const override;
    void OnTransferComplete() override;
};

}  // namespace ShopSystem
