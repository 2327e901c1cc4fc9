#pragma once

#include "framework/save/data_model.h"
#include "game/stacks/squash.h"
#include "game/stacks/stack_giver.h"

namespace ShopSystem {

class ProductFactory;

/// The stock of one shelf, as it is kept between runs of the game.
class ShelfSaveData : public SaveSystem::DataModel<ShelfSaveData> {
public:
    explicit ShelfSaveData(std::string_view id) { InitializeData({id}); }

    int ProductAmount() const { return stackedProductAmount; }
    void SaveProductAmount(int amount);

    void ListFields(Fields& fields) {
        fields("stackedProductAmount", stackedProductAmount, Limit::ZeroOrMore);
    }

private:
    int stackedProductAmount = 0;
};

/// What shelves, VIP shelves and the bin share: an area that is filled and taken from, a saved stock, and a
/// model that dips under each item.
///
/// Fields:
///   StackArea            its area
///   _testCapacity        that area's capacity (10)
///   saveProducts, ID     whether the stock is saved (true), and under which word
///   ShakeModelTransform  the model that dips (none)
///   canTransferToPlayer  (false)
class ShelfStackOwner : public StackGiver, public IStackCollector {
public:
    bool CanTransferToPlayer() const override { return canTransferToPlayer; }
    bool HasStackable() const { return _stackArea->CheckHasAnyItem(); }

    void CreateStackable(int count, bool isWithDelay);
    void TriggerModelShake();

    void ListFields(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    bool canTransferToPlayer = false;

protected:
    /// A run into it has ended: saves the stock.
    virtual void OnTransferComplete();

private:
    ProductFactory* _productFactory = nullptr;
    bool saveProducts = true;
    std::string ID;
    int _testCapacity = 10;
    Node* ShakeModelTransform = nullptr;

    std::optional<ShelfSaveData> _saveData;
    Squash DTModelShake{0.15f, 0.12f};
};

}  // namespace ShopSystem
