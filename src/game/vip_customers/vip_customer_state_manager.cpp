/*
 * Runs a visit as a series of states: deciding, walking to a shelf, picking a plant, queueing at a
 * VIP shelf, having the plant upgraded and leaving. A state sets things up on entry, polls on
 * update and raises an event on the customer when its step is done, whose handler switches to the
 * next state. The upgrade is the exception, as the shelf's visual runs it and raises the event.
 * States that walk turn the agent off when they exit.
 */
#include "game/vip_customers/vip_customer_state_manager.h"

#include "game/shelves/shelf.h"
#include "game/vip/vip_shelf.h"
#include "game/vip/vip_shelf_visual.h"
#include "game/vip/vip_shelves_controller.h"
#include "game/vip_customers/vip_customer_animations.h"
#include "game/vip_customers/vip_customer_controller.h"
#include "game/vip_customers/vip_customer_interactor.h"
#include "game/vip_customers/vip_customer_npc.h"
#include "game/walking/arrival.h"

namespace Units::VipCustomerNpcs {

REGISTER_TYPE(VipCustomerStateManager);

void VipCustomerStateManager::ListFields(Fields& fields) {
    BaseStateManager::ListFields(fields);
    fields("Npc", Npc);
}

namespace States {

using ShopSystem::VipShelf;
using ShopSystem::Extensions::HasReachedToTarget;

VipCustomerNpc& VipCustomerState::Npc() const {
    return *_context.Npc;
}

void DecidingState::EnterState() {
    Npc().Animations->PlayIdleAnimation();
    Npc().DisableInteractions();
    TryPickVipShelf();
}

void DecidingState::UpdateState() {
    if (_retry.IsDue()) TryPickVipShelf();
}

void DecidingState::TryPickVipShelf() {
    // Restarted before the attempt, so that a failed one is followed by a fresh wait.
    _retry.Restart();
    Npc().PickVipShelf();
    // Without a shelf the customer stays in this state, and the next attempt draws a kind afresh.
    if (Npc().TargetShelf()) Npc().OnDecidingCompleteEvent();
}

void GoingToShelfState::EnterState() {
    Npc().WalkToShelf(*Npc().TargetShelf());
    Npc().Animations->PlayLocomotion();
}

void GoingToShelfState::UpdateState() {
    Npc().Animations->SetLocomotionParameter(PaceOf(*Npc().Agent));
    if (HasReachedToTarget(*Npc().Agent, Npc().TargetShelf()->Transform()))
        Npc().OnGoingToShelfCompleteEvent();
}

void GoingToShelfState::ExitState() {
    Npc().Agent->SetEnabled(false);
}

void PickingFromShelfState::EnterState() {
    Npc().Agent->SetEnabled(false);
    Npc().Animations->PlayIdleAnimation();
    Npc().EnableInteractions();
}

void PickingFromShelfState::UpdateState() {
    // Nothing times out here: as long as no plant arrives, the customer keeps waiting with its
    // trigger on.
    if (!Npc().StackArea().CheckHasCapacity()) Npc().OnPickingFromShelfCompleteEvent();
}

void PickingFromShelfState::ExitState() {
    // The shelf heeds the exit only while it is still the desired one.
    Npc().DisableInteractions();
    Npc().SetTargetShelf(nullptr);
}

void GoingToVipShelfState::EnterState() {
    Npc().Agent->SetEnabled(true);
    // Cleared before the search, so that a shelf joined on an earlier entry is not taken for the
    // present one.
    _joinedShelf = nullptr;
    TryPickVipShelfQueue();
    Npc().Animations->PlayHoldingLocomotion();
}

void GoingToVipShelfState::TryPickShelvesAgain() {
    _shelves = Npc().VipShelvesController().GetUnlockedVipShelvesByType(Npc().TargetVipShelfType());
}

// Joins the first shelf, in order of opening, whose line has an empty point. The list is fetched
// anew each time, so a shelf opened during the wait counts too. If every line is full,
// _joinedShelf stays null and UpdateState tries again when the timer is due.
void GoingToVipShelfState::TryPickVipShelfQueue() {
    _retry.Restart();
    TryPickShelvesAgain();
    const auto withRoom = std::ranges::find_if(_shelves, &VipShelf::HasEmptyTargetPoint);
    if (withRoom == _shelves.end()) return;
    _joinedShelf = *withRoom;
    _joinedShelf->AssignCustomer(Npc());
}

void GoingToVipShelfState::UpdateState() {
    Npc().Animations->SetHoldingLocomotionParameter(PaceOf(*Npc().Agent));
    if (!_joinedShelf) {
        if (_retry.IsDue()) TryPickVipShelfQueue();
        return;
    }
    // Whoever stands on its spot in the line keeps it; it waits beside them instead.
    ShopSystem::Extensions::TakePlaceBesideWhoeverStandsThere(*Npc().Agent);
    // Half a turn from the shelf's own heading: at a shelf with yaw 90 the customer has to face
    // yaw 270 before it counts as arrived.
    const Quat facingShelf = FromYaw(180) * _joinedShelf->Transform().Rotation();
    if (!HasReachedToTarget(*Npc().Agent, facingShelf)) return;
    // Being first is not enough, because the line moves up while the customer before is still
    // having its plant upgraded.
    if (_joinedShelf->FirstCustomer() == &Npc() && !_joinedShelf->IsOccupied()) ReachVipShelf(*_joinedShelf);
}

void GoingToVipShelfState::ReachVipShelf(VipShelf& shelf) {
    // Must be set before the event, as the state that follows dereferences it on entry.
    Npc().BeingUsedVipShelf = &shelf;
    // The shelf's visual clears this at the end of the upgrade.
    shelf.HasCustomer = true;
    Npc().OnGoingToVipShelfCompleteEvent();
}

void GoingToVipShelfState::ExitState() {
    Npc().Agent->SetAutoRotates(true);
    Npc().Agent->SetEnabled(false);
}

void UsingVipShelfState::EnterState() {
    // Set before the upgrade begins, because the hands accept a VIP shelf only under this flag
    // once the visual turns the trigger on.
    Npc().VipCustomerInteractor->InteractingWithVip = true;
    Npc().Agent->SetEnabled(false);
    // Not awaited: the upgrade runs on by itself and ends this state through
    // OnUsingVipShelfCompleteEvent.
    Npc().BeingUsedVipShelf->ShelfVisual->InteractWithCustomer(Npc());
}

void UsingVipShelfState::ExitState() {
    Npc().VipCustomerInteractor->InteractingWithVip = false;
}

void LeavingState::EnterState() {
    Npc().FreeShelfPoint();
    Npc().Agent->SetEnabled(true);
    Npc().Agent->SetDestination(Npc().VipCustomerController().Exit().Position());
    Npc().Animations->PlayHoldingLocomotion();
}

void LeavingState::UpdateState() {
    Npc().Animations->SetLocomotionParameter(PaceOf(*Npc().Agent));
    // The event's handler returns the customer to the pool, so nothing that needs the visit may
    // follow it.
    if (HasReachedToTarget(*Npc().Agent)) Npc().OnLeavingCompleteEvent();
}

void LeavingState::ExitState() {
    Npc().Agent->SetEnabled(false);
}

}  // namespace States
}  // namespace Units::VipCustomerNpcs
