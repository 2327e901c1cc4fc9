#pragma once

#include "game/stacks/npc_stack_controller.h"

namespace Units::EmployeeNpcs {

class EmployeeNpc;

class EmployeeStackArea : public ShopSystem::StackArea {};

/// The hands of an employee, who takes from counters and gives to shelves. It stands on or below the node of
/// its `EmployeeNpc`, and tells that when a run has ended.
class EmployeeStackController : public NpcStackController {
public:
    EmployeeNpcs::EmployeeNpc& EmployeeNpc() const { return *_employeeNpc; }

    void OnEmployeeTriggerEnter(IStackTransferer& transferer) {
        HandleStackTransfererInteraction(transferer);
    }
    void OnEmployeeTriggerExit(IStackTransferer& transferer) { transferer.StopTransfer(*this); }
    void OnEmployeeTriggerEnter(IStackCollector& collector) { HandleStackCollectorInteraction(collector); }
    void OnEmployeeTriggerExit(IStackCollector& collector) { StopTransfer(collector); }
    void HandleStackTransfererInteraction(IStackTransferer& transferer);
    void HandleStackCollectorInteraction(IStackCollector& collector);

    void TriggerTransferFinished(IStackCollector& collector) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void HandleStackCollectorShaking(IStackCollector& collector) override;

private:
    void OnStackCollectionTransferCompleted();

    EmployeeNpcs::EmployeeNpc* _employeeNpc = nullptr;
};

}  // namespace Units::EmployeeNpcs
