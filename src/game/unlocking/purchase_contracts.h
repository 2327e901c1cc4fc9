/*
 * Declares the interfaces between a thing on sale, the money that flows into it and the pop-up
 * that offers it. A purchasable exposes its `PurchasableSaveData`, and the default queries read
 * that record afresh on each call, so they keep no state that could go stale. Listeners follow
 * progress, purchase and unlocking through the events without knowing the concrete type. The
 * interfaces have protected, non-virtual destructors, so an object can't be deleted through one of
 * them by outside code.
 */
#pragma once

#include "game/unlocking/purchase_records.h"

namespace engine {
struct Sprite;
}

namespace PurchaseSystem {

/// A thing in the world that is bought by a flow of money.
class IWorldPurchasable {
public:
    Event<> OnPurchased;
    Event<> OnUnlocked;
    Event<> OnPurchasableProgressUpdated;
    Event<> OnPurchasableInteractionFinished;

    virtual Node* PurchasedContentGroup() const = 0;
    virtual Node& PurchasingCurrencyFlowPoint() const = 0;
    virtual const PurchaseSystem::PurchasableSaveData& PurchasableSaveData() const = 0;
    virtual const std::string& PurchasableTransactionEventSource() const = 0;

    virtual void TriggerProgressCurrencyFlow(int currencyAmount) = 0;
    virtual void TriggerUnlock() = 0;
    virtual void TriggerPurchase() = 0;
    virtual void PurchaseInteractionFinished() = 0;

    virtual int GetInitialCostAmount(CurrencySystem::CurrencyType currencyType) const = 0;
    // Reads the Money entry alone. It also gives 0 when there is no such entry, so 0 by itself
    // doesn't prove that anything was paid.
    virtual int GetProgressPurchaseCost() const {
        return PurchasableSaveData().GetRemainingCostAmount(CurrencySystem::CurrencyType::Money);
    }

    virtual bool CheckIsPurchased() const = 0;
    // The first entry decides: with an inactive cost first and an active one second, this is
    // false. The test for an empty list must stay in front, as `front()` of an empty vector is
    // undefined.
    virtual bool CheckIsViableToMoneyFlow() const {
        const auto& costs = PurchasableSaveData().RemainingCostData();
        return !costs.empty() && costs.front().IsActive;
    }
    virtual bool CheckIsCanInitiallyPurchasable() const = 0;
    virtual bool CheckIsHasBoundedGoal() const = 0;
    virtual bool CheckIsBoundedGoal() const = 0;

protected:
    ~IWorldPurchasable() = default;
};

/// Gives the key words of a `PurchasableSaveData`.
class IPurchasableKeywords {
public:
    virtual PurchaseSystem::PurchasableType PurchasableType() const = 0;
    virtual int PurchasableIndex() const = 0;

protected:
    ~IPurchasableKeywords() = default;
};

/// Something that can be offered in a pop-up.
class IMonetizedPopUpUser {
public:
    virtual const std::string& PopUpHeaderName() const = 0;
    virtual const std::string& PopUpBodyName() const = 0;
    virtual const Sprite* PopUpContentIcon() const = 0;
    virtual bool IsHasExtraInfo() const = 0;
    virtual const std::string& ExtraInfo() const = 0;

protected:
    ~IMonetizedPopUpUser() = default;
};

// Holds its texts and costs by value, while the icon is only pointed to and may be null.
struct MonetizedPurchasePopUpData {
    void ListFields(Fields& fields);

    std::string RewardedId = "Test";
    std::string HeaderName = "Header Filler";
    std::string BodyName = "Body Filler";
    const Sprite* ContentIcon = nullptr;
    bool HasExtraInfo = false;
    std::string ExtraInfo = "Info";
    std::vector<PriceData> UnlockCostData;
};

}  // namespace PurchaseSystem
