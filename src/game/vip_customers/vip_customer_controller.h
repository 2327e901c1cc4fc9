/*
 * Plugs the pool of VIP customers into the general shopper spawner by supplying its delay and its
 * spawning step, while newly opened shelves raise its limit.
 */
#pragma once

#include "game/walking/shopper_spawner.h"

namespace Units::VipCustomerNpcs {

class VipCustomerNpc;
class VipCustomerNpcFactory;

/// Lets in as many VIP customers as the VIP shelves attract.
class VipCustomerController : public ShopperSpawner {
public:
    VipCustomerController() : ShopperSpawner(12) {}

    void IncreaseVipCustomerLimit(int amount, bool onLoad) { RaiseLimit(amount, onLoad); }
    VipCustomerNpc& EnableCustomerNpc();
    // Call it once for each customer let in, as every call counts a departure and pools the
    // customer.
    void DisableNpc(VipCustomerNpc& npc);

    void ListFields(Fields& fields) override;

private:
    float GenerateDelay() const override { return _generateDelay; }
    void Spawn() override { EnableCustomerNpc(); }

    VipCustomerNpcFactory* _npcFactory = nullptr;
    float _generateDelay = 1.5f;
};

}  // namespace Units::VipCustomerNpcs
