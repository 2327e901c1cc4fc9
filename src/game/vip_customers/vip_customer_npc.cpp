/*
 * Drives a visit as a chain of events: a state raises the event for its finished step, and the
 * handler here switches the state manager to the next state. The last handler empties the
 * customer's hands and returns it to its controller. The handlers are bound on enable and removed
 * on disable, so a customer that is enabled again does not answer an event twice.
 */
#include "game/vip_customers/vip_customer_npc.h"

#include "engine/physics/trigger.h"
#include "game/shelves/shelves_controller.h"
#include "game/stacks/stack_area.h"
#include "game/vip/vip_shelves_controller.h"
#include "game/vip_customers/vip_customer_animations.h"
#include "game/vip_customers/vip_customer_controller.h"
#include "game/vip_customers/vip_customer_interactor.h"
#include "game/vip_customers/vip_customer_state_manager.h"

namespace Units::VipCustomerNpcs {

REGISTER_TYPE(VipCustomerNpc);
REGISTER_TYPE(VipCustomerNpcFactory);

void VipCustomerNpc::ListFields(Fields& fields) {
    Shopper::ListFields(fields);
    fields.Inject(_vipShelvesController);
    fields.Inject(_vipCustomerController);
    fields("VipCustomerInteractor", VipCustomerInteractor);
    fields("StateManager", StateManager);
    fields("Animations", Animations);
    fields("_stackArea", _stackArea);
}

void VipCustomerNpc::OnEnable() {
    OnDecidingCompleteEvent.Add(this, &VipCustomerNpc::DecidingDone);
    OnGoingToShelfCompleteEvent.Add(this, &VipCustomerNpc::GoingToShelfDone);
    OnPickingFromShelfCompleteEvent.Add(this, &VipCustomerNpc::PickingFromShelfDone);
    OnGoingToVipShelfCompleteEvent.Add(this, &VipCustomerNpc::GoingToVipShelfDone);
    OnUsingVipShelfCompleteEvent.Add(this, &VipCustomerNpc::UsingVipShelfDone);
    OnLeavingCompleteEvent.Add(this, &VipCustomerNpc::LeavingDone);
}

void VipCustomerNpc::OnDisable() {
    // Must name the same events as OnEnable; one left out would keep its handler and gain a second
    // at the next enabling.
    for (Event<>* step :
         {&OnDecidingCompleteEvent, &OnGoingToShelfCompleteEvent, &OnPickingFromShelfCompleteEvent,
          &OnGoingToVipShelfCompleteEvent, &OnUsingVipShelfCompleteEvent, &OnLeavingCompleteEvent})
        step->RemoveAll(this);
}

// The target kind and shelf are left alone, since PickVipShelf overwrites both when the customer
// next decides.
void VipCustomerNpc::Initialize() {
    BeingUsedVipShelf = nullptr;
}

// Kind and shelf are drawn together. If the drawn kind has no shelf to offer, the target is null,
// and a later call may draw the other kind.
void VipCustomerNpc::PickVipShelf() {
    _targetVipShelfType = _vipShelvesController->PickRandomVipShelfType();
    _targetShelf = _shelvesController->GetShelfByType(_targetVipShelfType);
}

// Opens the moment for a hand-over: the picking state keeps the trigger on until the plant is in
// hand, the VIP shelf's visual for only 0.25 seconds.
void VipCustomerNpc::EnableInteractions() {
    VipCustomerInteractor->Collider().SetEnabled(true);
}

void VipCustomerNpc::DisableInteractions() {
    VipCustomerInteractor->Collider().SetEnabled(false);
}

void VipCustomerNpc::DecidingDone() {
    StateManager->SwitchState(StateManager->GoingToShelfState);
}

void VipCustomerNpc::GoingToShelfDone() {
    StateManager->SwitchState(StateManager->PickingFromShelfState);
}

void VipCustomerNpc::PickingFromShelfDone() {
    StateManager->SwitchState(StateManager->GoingToVipShelfState);
}

void VipCustomerNpc::GoingToVipShelfDone() {
    StateManager->SwitchToUsingVipShelfState();
}

void VipCustomerNpc::UsingVipShelfDone() {
    StateManager->SwitchState(StateManager->LeavingState);
}

void VipCustomerNpc::LeavingDone() {
    // Must precede pooling. The hands hold one item, so a plant left in them would make the next
    // visit's picking count as done at once.
    EmptyHands(*_stackArea);
    _vipCustomerController->DisableNpc(*this);
}

}  // namespace Units::VipCustomerNpcs
