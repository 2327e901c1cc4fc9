/*
 * Starts product counters once their kinds are unlocked, and carries out the purchase of the
 * storage room. A shelf reports its kind, the kind joins a pending list if some counter serves it,
 * and the list is drained at once by starting those counters. For the room, payments lower the
 * saved cost, a finished interaction marks the save data as purchased, and the listeners hear of
 * it 0.2 s later. The purchase calls all read the save data, so it is built in OnCreate.
 */
#include "game/storage/storage_controller.h"

#include "framework/haptics/haptic_manager.h"
#include "game/storage/storage_shelf.h"

namespace ShopSystem {

using CurrencySystem::CurrencyType;

REGISTER_TYPE(StorageDataSO);
REGISTER_TYPE(StorageController);

void StorageDataSO::ListFields(Fields& fields) {
    fields("PurchasableIndex", PurchasableIndex);
    fields("DataHolder", DataHolder);
}

StorageShelf* StorageController::GetStorageByType(StackType targetShelfGetStackType) const {
    const StackType kind = targetShelfGetStackType;
    // A value without a name throws, whereas a named kind outside the plants gives null.
    if (NameOf(kind).empty()) throw std::out_of_range("targetShelfGetStackType");
    // This relies on the plant kinds standing together in the enum, from WideLeaf to Flower.
    const bool isPlant = kind >= StackType::WideLeaf && kind <= StackType::Flower;
    return isPlant ? _productCounters.at(PoolIndexOf(kind)) : nullptr;
}

StorageShelf* StorageController::CounterOf(StackType kind) const {
    for (StorageShelf* counter : _productCounters)
        if (counter->GetStackType() == kind) return counter;
    return nullptr;
}

void StorageController::OnStackableShelfInitialized(StackType kind) {
    AddUnlockedShelfType(kind);
    HandleProductCounterActivation();
}

void StorageController::AddUnlockedShelfType(StackType kind) {
    // The counter check here is what lets HandleProductCounterActivation use the result of
    // CounterOf without a null check.
    if (CheckHasProductWithType(kind) && std::ranges::count(_unlockedShelfTypes, kind) == 0)
        _unlockedShelfTypes.push_back(kind);
}

void StorageController::HandleProductCounterActivation() {
    // The list is emptied before the first counter starts, so a later call doesn't start the same
    // counters again.
    for (const StackType kind : std::exchange(_unlockedShelfTypes, {})) CounterOf(kind)->InitializeCounter();
}

int StorageController::GetInitialCostAmount(CurrencyType currency) const {
    const auto* price = PurchaseSystem::FindPrice(_storageData->DataHolder.UnlockCostData, currency);
    return price ? price->CurrencyData.Amount : 0;
}

void StorageController::TriggerProgressCurrencyFlow(int amount) {
    _saveData->UpdateRemainingCostData(CurrencyType::Money, amount);
}

void StorageController::PurchaseInteractionFinished() {
    if (!_saveData->CheckIsReadyToPurchase()) return;
    _saveData->TriggerPurchase();
    CallAfter(0.2f, [this] { TriggerPurchase(); });
}

void StorageController::TriggerPurchase() {
    OnPurchased();
    InitializeStorage();
    TW::Kessit::Haptic::HapticManager::PurchaseHaptic();
}

void StorageController::ListFields(Fields& fields) {
    fields("_storageData", _storageData);
    fields.Optional("PurchasedContentGroup", PurchasedContentGroup);
    fields.Optional("PurchasingCurrencyFlowPoint", PurchasingCurrencyFlowPoint);
    fields("PurchasableTransactionEventSource", PurchasableTransactionEventSource);
    fields("_productCounters", _productCounters);
}

void StorageController::OnCreate() {
    const std::string index = std::to_string(_storageData->PurchasableIndex);
    _saveData = PurchaseSystem::PurchasableSaveData(_storageData->DataHolder.UnlockCostData,
                                                    {NameOf(StorageDataSO::PurchasableType()), index});
}

void StorageController::OnFirstFrame() {
    InitializeStorage();
    OnUnlocked();
}

}  // namespace ShopSystem
