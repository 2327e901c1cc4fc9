#pragma once

#include "game/stacks/stack_area.h"

namespace Units::CustomerNpcs {

class CustomerStackArea : public ShopSystem::StackArea {};

/// The hands of a customer, who only ever takes.
///
/// Fields:
///   StackArea                             its area
///   _minStackCapacity, _maxStackCapacity  between which its capacity is drawn, once (1 and 1)
class CustomerStackController : public Component, public ShopSystem::IStackCollector {
public:
    ShopSystem::StackArea& StackArea() const override { return *_stackArea; }
    bool HasAnyProduct() const { return _stackArea->CheckHasAnyItem(); }

    void OnCustomerTriggerEnter(ShopSystem::IStackTransferer& transferer) {
        HandleStackTransfererInteraction(transferer);
    }
    void OnCustomerTriggerExit(ShopSystem::IStackTransferer& transferer) { transferer.StopTransfer(*this); }
    void HandleStackTransfererInteraction(ShopSystem::IStackTransferer& transferer);

    void Initialize() { ResetStackAreaInfo(); }
    void ResetStackAreaInfo() { _stackArea->ResetAssingInfo(); }
    void OnStackCollectionTransferCompleted() {}

    void ListFields(Fields& fields) override;
    void OnCreate() override;

    RoutineHandle StackTransferingCor;
    Seconds TransferingWFS{0};

private:
    int _minStackCapacity = 1;
    int _maxStackCapacity = 1;
    ShopSystem::StackArea* _stackArea = nullptr;
};

}  // namespace Units::CustomerNpcs
