#pragma once

#include "framework/save/data_model.h"
#include "game/unlocking/price_data.h"
#include "game/unlocking/unlockable.h"

namespace CameraSystem {
class CameraController;
}
namespace Effects {
class ParticleFactory;
}
namespace ShopSystem {
class WorldUnlockableInteractable;
}

namespace UnlockableSystem {

class PurchasableController;

/// Whether an area is bought, and what is still to pay. A stored remainder wins over the current price.
class PurchasableWorldObjectSaveData : public SaveSystem::DataModel<PurchasableWorldObjectSaveData> {
public:
    PurchasableWorldObjectSaveData(const PriceData& initialPrice,
                                   std::initializer_list<std::string_view> keywords);

    bool IsPurchased() const { return isPurchased; }
    const PriceData& RemainingCostData() const { return remainingPriceData; }

    void Pay(int money);
    void Purchase();

    void ListFields(Fields& fields);

private:
    void InitRemainingPrice(const PriceData& price);

    bool isPurchased = false;
    PriceData remainingPriceData;
};

/// An area of the store that can be bought. It is hidden until something reveals its price marker; once paid
/// for, it shows its unlocked look, brings its attached objects to life and reveals the areas that follow it.
class PurchasableWorldObject : public Component, public IUnlocker, public IUnlockable {
public:
    Event<> OnPurchasableProgressUpdated;
    Event<> OnPurchased;
    Event<> OnPurchasableInteractionFinished;

    const std::string& Id() const { return ID; }
    const UnlockableSystem::PriceData& PriceData() const { return priceData; }
    const PurchasableWorldObjectSaveData& SaveData() const { return *_saveData; }
    int RemainingMoney() const { return SaveData().RemainingCostData().MoneyAmount; }
    const std::vector<PurchasableWorldObject*>& NextPurchasables() const { return nextPurchasables; }
    Vec3 MarkerPosition() const { return GetNode().Position() + lockedOffset; }

    /// Whether its marker has been revealed.
    bool IsSet() const;
    bool IsUnlocked() const override { return SaveData().IsPurchased(); }
    Node& Transform() const override { return GetNode(); }

    /// Puts it on sale, unless it is bought.
    void SetUnlockable() override;

    void TriggerEnter();
    void TriggerExit();
    void TriggerProgressCurrencyFlow(int transferValuePerModel);
    /// Buys it when nothing is left to pay; the unlock follows a moment later.
    void PurchaseInteractionFinished();

    void Unlock() override;
    void UnlockSelf() override;
    void InitOnLoad(bool /*isUnlocked*/) override {}
    void Lock() override {}
    void LockSelf() override {}

    void ListFields(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void CreateMarker();
    void SetNextUnlockables();
    void DelayedUnlock();

    CameraSystem::CameraController* _cameraController = nullptr;
    Effects::ParticleFactory* _particleFactory = nullptr;
    PurchasableController* _purchasableController = nullptr;

    std::string ID;
    UnlockableSystem::PriceData priceData;
    std::vector<PurchasableWorldObject*> nextPurchasables;
    std::vector<Component*> attachedUnlockables;
    Node* unlockedGo = nullptr;
    const Template* lockedGoTemplate = nullptr;
    Vec3 lockedOffset = kZero;

    std::optional<PurchasableWorldObjectSaveData> _saveData;
    std::vector<IUnlockable*> _attachedUnlockables;
    Handle<Node> _lockedGo;
    ShopSystem::WorldUnlockableInteractable* _worldUnlockableInteractable = nullptr;
};

/// Knows every area of the store.
class PurchasableController : public Component {
public:
    void AddPurchasable(PurchasableWorldObject& purchasable) {
        _purchasableWorldObjects.push_back(&purchasable);
    }
    const std::vector<PurchasableWorldObject*>& Purchasables() const { return _purchasableWorldObjects; }
    int PurchasableAmount() const { return static_cast<int>(_purchasableWorldObjects.size()); }

private:
    std::vector<PurchasableWorldObject*> _purchasableWorldObjects;
};

}  // namespace UnlockableSystem
