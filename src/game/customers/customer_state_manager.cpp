/*
 * Runs a visit as a chain of states that passes through deciding twice: first to set off for a
 * shelf, then, with a plant in hand, to set off for a checkout. The shelf and checkout travel in
 * the tasks, which are handed to the next state before the switch because its entry reads them. No
 * state here switches to leaving; the end of the sale brings that about.
 */
#include "game/customers/customer_state_manager.h"

#include "game/checkout/checkout.h"
#include "game/checkout/checkout_controller.h"
#include "game/checkout/checkout_register.h"
#include "game/customers/customer_animations.h"
#include "game/customers/customer_controller.h"
#include "game/customers/customer_npc.h"
#include "game/shelves/shelf.h"
#include "game/walking/arrival.h"

namespace Units::CustomerNpcs {

REGISTER_TYPE(CustomerStateManager);

void CustomerStateManager::ListFields(Fields& fields) {
    BaseStateManager::ListFields(fields);
    fields.Inject(_checkoutController);
    fields.Inject(_customerController);
    fields("CustomerNpc", CustomerNpc);
}

namespace States {

using ShopSystem::Extensions::HasReachedToTarget;

CustomerNpc& CustomerState::Npc() const {
    return *_context.CustomerNpc;
}

void DecidingState::EnterState() {
    Npc().Animations->PlayIdle();
    Npc().DisableInteractions();

    CustomerTaskManager& tasks = Npc().TaskManager;
    // At the start of a visit the shelf task is still open and is kept. After the plant is picked
    // it is done, and the checkout task takes its place.
    if (tasks.IsTaskDone()) tasks.NextTask();
    // Null when the current task is the checkout one, which also turns off the retries in
    // `UpdateState`.
    _shelfTask = std::dynamic_pointer_cast<GoToShelfTask>(tasks.CurrentCustomerTask);
    if (_shelfTask) {
        TryGoToShelf();
    } else if (auto checkoutTask =
                   std::dynamic_pointer_cast<GoingToCheckoutTask>(tasks.CurrentCustomerTask)) {
        _context.GoingToCheckOutState.Task = std::move(checkoutTask);
        _context.SwitchState(_context.GoingToCheckOutState);
    }
}

void DecidingState::UpdateState() {
    if (!_shelfTask || !_retry.IsDue()) return;
    // Asks for a shelf afresh, since the one that was full or missing before need not be the best
    // choice now.
    _shelfTask->ShelfToGo = Npc().ChooseShelf();
    TryGoToShelf();
}

void DecidingState::TryGoToShelf() {
    // Restarted before the check, so a failed try is followed by a full wait. On success the
    // switch is the last step, as this state is then over.
    _retry.Restart();
    if (!_shelfTask->ShelfToGo || _shelfTask->ShelfToGo->IsQueuesFull()) return;
    _context.GoingToShelfState.Task = _shelfTask;
    _context.SwitchState(_context.GoingToShelfState);
}

void GoingToShelfState::EnterState() {
    Npc().WalkToShelf(*Task->ShelfToGo);
    Npc().Animations->PlayWalkLocomotion();
}

void GoingToShelfState::UpdateState() {
    Npc().Animations->SetMoveParameter(PaceOf(*Npc().Agent));
    if (!HasReachedToTarget(*Npc().Agent, Task->ShelfToGo->Transform())) return;
    // Must come before the customer decides again, or it would be sent to the same shelf once
    // more.
    Task->CompleteTask();
    _context.SwitchState(_context.PickingProductState);
}

void PickingProductState::EnterState() {
    Npc().EnableInteractions();
    Npc().Animations->PlayIdle();
    Npc().PlayWarning();
    // The customer stands still here, so the agent is off until `ExitState`; the walk to the
    // checkout needs it on again.
    Npc().Agent->SetEnabled(false);
}

void PickingProductState::UpdateState() {
    // One item is enough, even if the hands could hold more.
    if (Npc().StackArea().CheckHasAnyItem()) _context.SwitchToDeciding();
}

void PickingProductState::ExitState() {
    Npc().Agent->SetEnabled(true);
    Npc().StopWarning();
    Npc().DisableInteractions();
}

void GoingToCheckOutState::EnterState() {
    Npc().Animations->PlayHoldingWalkLocomotion();
    TryPickCheckout();
}

void GoingToCheckOutState::TryPickCheckout() {
    _retry.Restart();
    Task->Checkout = _context._checkoutController->GetAvailableCheckout();
    // Without a free checkout the task keeps null, and `UpdateState` tries again when the timer is
    // due. Once assigned, the customer stays with that checkout.
    if (Task->Checkout) Task->Checkout->AssignCustomer(Npc());
}

void GoingToCheckOutState::UpdateState() {
    Npc().Animations->SetHoldingMoveParameter(PaceOf(*Npc().Agent));
    ShopSystem::Checkout* checkout = Task->Checkout;
    if (!checkout) {
        if (_retry.IsDue()) TryPickCheckout();
        return;
    }
    if (!HasReachedToTarget(*Npc().Agent, checkout->Transform().Rotation())) return;

    // Reaching its spot is not enough. A customer second in the queue, or first at a register that
    // is not working, idles here and is checked again on the next frame.
    if (checkout->FirstCustomer() == &Npc() && checkout->Register->IsWorking()) {
        // Set before the switch, because the buying state uses the register as soon as it is
        // entered.
        _context.BuyingInCheckOutState.SetCheckout(*checkout);
        _context.SwitchState(_context.BuyingInCheckOutState);
    } else {
        Npc().Animations->TryPlayHoldingIdle();
    }
}

void BuyingInCheckOutState::EnterState() {
    Npc().Animations->PlayIdle();
    // Needs a product at the front of the hands, which is why this state comes after picking. No
    // update follows; the sale moves the customer on.
    _pickedCheckout->Register->SellProduct(*Npc().GetProduct(), Npc());
}

void LeaveState::EnterState() {
    Npc().FreeShelfPoint();
    Npc().Animations->PlayHoldingWalk();
    Npc().Agent->SetDestination(_context._customerController->Exit().Position());
    Npc().Agent->SetAutoRotates(true);
}

void LeaveState::UpdateState() {
    // Nothing may follow `Disable`, which has put the customer back in its pool.
    if (HasReachedToTarget(*Npc().Agent)) Npc().Disable();
}

}  // namespace States
}  // namespace Units::CustomerNpcs
