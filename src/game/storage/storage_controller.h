#pragma once

#include "game/stacks/stack_type.h"
#include "game/storage/unlock_terms.h"

namespace ShopSystem {

class StorageShelf;

using StorageData = UnlockTerms;

class StorageDataSO : public DataAsset {
public:
    static constexpr auto PurchasableType() { return PurchaseSystem::PurchasableType::Storage; }

    void ListFields(Fields& fields) override;

    int PurchasableIndex = 0;
    StorageData DataHolder;
};

/// The storage room: it activates a counter when its kind is unlocked, and knows which one serves a kind.
class StorageController : public Component {
public:
    const std::vector<StorageShelf*>& ProductCounters() const { return _productCounters; }
    /// Null for a kind that is no plant.
    StorageShelf* GetStorageByType(StackType targetShelfGetStackType) const;
    bool CheckHasProductWithType(StackType kind) const { return CounterOf(kind) != nullptr; }

    void OnStackableShelfInitialized(StackType kind);
    void OnStackableShelfPurchased(StackType kind) { OnStackableShelfInitialized(kind); }
    void AddUnlockedShelfType(StackType kind);
    void HandleProductCounterActivation();
    void InitializeStorage() { HandleProductCounterActivation(); }

    // The purchase of the room itself

    Event<> OnPurchased;
    Event<> OnUnlocked;
    Event<> OnPurchasableProgressUpdated;
    Event<> OnPurchasableInteractionFinished;

    const StorageDataSO& StorageData() const { return *_storageData; }
    const PurchaseSystem::PurchasableSaveData& PurchasableSaveData() const { return *_saveData; }
    bool CheckIsPurchased() const { return _saveData->IsPurchased(); }
    bool CheckIsHasBoundedGoal() const { return !_storageData->DataHolder.BoundGoalIdToUnlock.empty(); }
    bool CheckIsCanInitiallyPurchasable() const { return !CheckIsHasBoundedGoal(); }
    /// 0 for a currency that the price does not name.
    int GetInitialCostAmount(CurrencySystem::CurrencyType currency) const;
    void TriggerProgressCurrencyFlow(int amount);
    void PurchaseInteractionFinished();
    void TriggerPurchase();
    void TriggerUnlock() {}

    void ListFields(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    Node* PurchasedContentGroup = nullptr;
    Node* PurchasingCurrencyFlowPoint = nullptr;
    std::string PurchasableTransactionEventSource;

private:
    StorageShelf* CounterOf(StackType kind) const;

    const StorageDataSO* _storageData = nullptr;
    /// In the order of the plant kinds.
    std::vector<StorageShelf*> _productCounters;
    std::vector<StackType> _unlockedShelfTypes;
    std::optional<PurchaseSystem::PurchasableSaveData> _saveData;
};

}  // namespace ShopSystem
