#pragma once

#include "game/stacks/npc_stack_controller.h"

namespace ShopSystem {
class ShelfStackOwner;
}

namespace Units::VipCustomerNpcs {

class VipCustomerNpc;

/// The hands of a VIP customer, who takes one plant from a shelf and hands it in at a VIP shelf. It stands on
/// or below the node of its `VipCustomerNpc`.
class VipCustomerStackController : public NpcStackController {
public:
    VipCustomerNpc& Npc() const { return *_npc; }

    void OnVipCustomerTriggerEnter(IStackTransferer& transferer) {
        HandleStackTransfererInteraction(transferer);
    }
    void OnVipCustomerTriggerExit(IStackTransferer& transferer) { transferer.StopTransfer(*this); }
    void OnVipCustomerTriggerEnter(IStackCollector& collector) { HandleStackCollectorInteraction(collector); }
    void OnVipCustomerTriggerExit(IStackCollector& collector) { StopTransfer(collector); }
    void HandleStackTransfererInteraction(IStackTransferer& transferer);
    void HandleStackCollectorInteraction(IStackCollector& collector);
    void OnStackCollectionTransferCompleted() {}

    void OnCreate() override;

protected:
    void HandleStackCollectorShaking(IStackCollector& collector) override;

private:
    /// The holder, if it is the sort of shelf that the customer is dealing with at present.
    ShopSystem::ShelfStackOwner* AsWantedShelf(IStackHolder& holder) const;

    VipCustomerNpc* _npc = nullptr;
};

}  // namespace Units::VipCustomerNpcs
