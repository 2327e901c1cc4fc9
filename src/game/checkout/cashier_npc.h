#pragma once

#include "game/unlocking/unlockable.h"

namespace ShopSystem {

class CheckoutRegister;

/// Keeps a register working, from the moment when it is bought.
class CashierNpc : public Component, public UnlockableSystem::IUnlockable {
public:
    void InitOnLoad(bool isUnlocked) override;
    void Unlock() override;
    void Lock() override {}
    Node& Transform() const override { return GetNode(); }

    void ListFields(Fields& fields) override;

private:
    CheckoutRegister* _register = nullptr;
};

}  // namespace ShopSystem
