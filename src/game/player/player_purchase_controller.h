#pragma once

#include "game/money/money_generator.h"

namespace PurchaseSystem {
class IWorldPurchasable;
}
namespace UnlockableSystem {
class PurchasableWorldObject;
}

namespace Units::Players {

class PlayerInteractor;

/// Pays for the area on whose marker the player has stopped, in about ten quick steps. Each step takes from
/// the wallet and credits the area within one frame, so the two are stored together.
class PlayerPurchaseController : public ShopSystem::MoneyGenerator {
public:
    using Purchasable = UnlockableSystem::PurchasableWorldObject;

    /// Starts paying, unless a payment is running or the wallet is empty.
    void StartTriggerTransfer(Purchasable& purchasable);
    void StartTransfer(Purchasable& purchasable);
    void StopTransfer() { _currencyTransferCor.Stop(); }
    bool CheckIsTransferActive() const { return _currencyTransferCor.IsRunning(); }

    /// The size of a step: a tenth of the price, or of the wallet when that does not cover it.
    int GetTransferPercentValue(const Purchasable& purchasable) const;

    void OnPlayerTriggerEnter(const PurchaseSystem::IWorldPurchasable* purchasable);
    void OnPlayerTriggerExit(Purchasable* purchasable);
    void CreateMoneyStack(const PurchaseSystem::IWorldPurchasable& purchasable);

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartTrasnfer();
    Routine TransferHandler(Purchasable* purchasable);

    PlayerInteractor* _playerInteractor = nullptr;
    RoutineHandle _currencyTransferCor;
    bool _isStayedInLastPurchasable = false;
};

}  // namespace Units::Players
