#pragma once

#include "game/walking/shopper_spawner.h"

namespace ShopSystem {
class ShelvesController;
}

namespace Units::CustomerNpcs {

class CustomerNpc;
class CustomerNpcFactory;

/// Lets customers in: none before the tutorial has asked for the first, then more, and faster, the more
/// shelves there are.
class CustomerController : public ShopperSpawner {
public:
    CustomerController() : ShopperSpawner(20) {}

    static bool CustomerTutorialDone();
    static void SetCustomerTutorialDone(bool isDone);

    /// Opens the doors for good.
    void StartCustomers();
    /// A raise before `StartCustomers` is dropped.
    void IncreaseCustomerLimit(int amount, bool onLoad);
    CustomerNpc& EnableCustomerNpc();
    void DisableNpc(CustomerNpc& npc);
    /// The customer who came in last; null before the first.
    Node* TutorialCustomerTransform() const;

    void ListFields(Fields& fields) override;

private:
    float GenerateDelay() const override;
    void Spawn() override { EnableCustomerNpc(); }

    CustomerNpcFactory* _npcFactory = nullptr;
    ShopSystem::ShelvesController* _shelvesController = nullptr;
    CustomerNpc* _customer = nullptr;
};

}  // namespace Units::CustomerNpcs
