/*
 * Turns a stop on an area's marker into a series of small payments. The stop event leads through
 * the marker and wallet checks to a routine that moves money from the wallet to the area every
 * 0.08 seconds, until one of them runs out. Leaving the marker stops the routine, and the stay
 * flag tells the exit whether a payment was started.
 */
#include "game/player/player_purchase_controller.h"

#include "game/collectables/collectables_manager.h"
#include "game/events/game_events.h"
#include "game/money/currency_manager.h"
#include "game/money/money_stack.h"
#include "game/player/player_interactor.h"
#include "game/unlocking/purchasable_world_object.h"
#include "game/unlocking/purchase_contracts.h"
#include "game/unlocking/world_unlockable_interactable.h"

namespace Units::Players {
namespace {

constexpr Seconds kStepInterval{0.08f};
constexpr int kStepsPerSound = 2;

// Rounds up, so a positive amount gives at least 1: 95 gives 10 and 3 gives 1.
int TenthOf(int amount) {
    return static_cast<int>(std::ceil(static_cast<float>(amount) * 0.1f));
}

}  // namespace

REGISTER_TYPE(PlayerPurchaseController);

void PlayerPurchaseController::StartTrasnfer() {
    if (const auto* marker =
            dynamic_cast<ShopSystem::WorldUnlockableInteractable*>(_playerInteractor->CurrentInteractable))
        StartTriggerTransfer(*marker->AttachedPurchasableWorldObject);
}

void PlayerPurchaseController::StartTriggerTransfer(Purchasable& purchasable) {
    // An area with nothing left to pay passes even with an empty wallet: the routine then skips
    // its loop and goes straight to the finishing calls.
    const bool canPay = CurrencyManager->PlayerMoney() > 0 || purchasable.RemainingMoney() <= 0;
    if (CheckIsTransferActive() || !canPay) return;
    _isStayedInLastPurchasable = true;
    StartTransfer(purchasable);
}

void PlayerPurchaseController::StartTransfer(Purchasable& purchasable) {
    StopTransfer();
    _currencyTransferCor = StartRoutine(TransferHandler(&purchasable));
}

int PlayerPurchaseController::GetTransferPercentValue(const Purchasable& purchasable) const {
    const int remaining = purchasable.RemainingMoney();
    const int money = CurrencyManager->PlayerMoney();
    // A wallet of 45 against a price of 200 gives max(10, 5) = 10. The 10 can exceed a very small
    // wallet, which the handler's clamp catches. With enough money, a price of 250 gives 25 and a
    // price of 7 is paid in one step.
    if (money < remaining) return std::max(10, TenthOf(money));
    return remaining < 10 ? remaining : TenthOf(remaining);
}

Routine PlayerPurchaseController::TransferHandler(Purchasable* purchasable) {
    int step = GetTransferPercentValue(*purchasable);
    for (int paidSteps = 0; CurrencyManager->PlayerMoney() > 0 && purchasable->RemainingMoney() > 0;
         ++paidSteps) {
        // The step is sized once and can only shrink from there: a price of 95 takes nine steps of
        // 10 and a last one of 5.
        step = std::min({step, purchasable->RemainingMoney(), CurrencyManager->PlayerMoney()});
        CurrencyManager->UpdateCurrency(CurrencySystem::CurrencyType::Money, -step);
        purchasable->TriggerProgressCurrencyFlow(step);
        purchasable->OnPurchasableProgressUpdated();
        ShopSystem::Extensions::CreateMoneyCollectables(*this, step, purchasable->Transform());
        if (paidSteps % kStepsPerSound == 0)
            Invoke(GameEvents::OnPlayAudio, AudioSystem::CustomAudioType::GivingMoney);
        co_await kStepInterval;
    }
    // Reached when the wallet runs dry as well, so these calls mark the end of the run, not a
    // fully paid area.
    purchasable->OnPurchasableInteractionFinished();
    purchasable->PurchaseInteractionFinished();
}

void PlayerPurchaseController::OnPlayerTriggerEnter(const PurchaseSystem::IWorldPurchasable* purchasable) {
    if (purchasable && !purchasable->CheckIsPurchased()) _isStayedInLastPurchasable = false;
}

void PlayerPurchaseController::OnPlayerTriggerExit(Purchasable* purchasable) {
    if (!purchasable || purchasable->IsUnlocked()) return;
    StopTransfer();
    purchasable->OnPurchasableInteractionFinished();
    // Reading the flag also clears it, so one started payment is finished by one exit at most.
    if (std::exchange(_isStayedInLastPurchasable, false)) purchasable->PurchaseInteractionFinished();
}

void PlayerPurchaseController::CreateMoneyStack(const PurchaseSystem::IWorldPurchasable& purchasable) {
    const Vec3 overhead = GetNode().Position() + kUp * 2.5f;
    auto& bundle =
        CollectablesManager->SpawnCollectable(CollectableSystem::CollectableType::Money, overhead, nullptr);
    // The cast is to a reference, so a spawned collectable that is no MoneyStack throws
    // std::bad_cast.
    dynamic_cast<CurrencySystem::MoneyStack&>(bundle).ReleaseFromStack(
        purchasable.PurchasingCurrencyFlowPoint(), kZero);
}

void PlayerPurchaseController::ListFields(Fields& fields) {
    MoneyGenerator::ListFields(fields);
    fields.Inject(_playerInteractor);
}

void PlayerPurchaseController::OnEnable() {
    GameEvents::OnPlayerStopped.Add(this, &PlayerPurchaseController::StartTrasnfer);
    GameEvents::OnPlayerExitFromInteractable.Add(this, &PlayerPurchaseController::OnPlayerTriggerExit);
}

void PlayerPurchaseController::OnDisable() {
    GameEvents::OnPlayerStopped.RemoveAll(this);
    GameEvents::OnPlayerExitFromInteractable.RemoveAll(this);
}

}  // namespace Units::Players
