/*
 * Passes whoever enters or leaves a shelf's trigger on to the stack controller of that visitor's
 * kind. The player and employees are given the shelf as a collector, which takes in plants;
 * customers and VIP customers are given it as a transferer, which hands them out. Entering and
 * leaving test the kinds in the same order and use the same role for each. The player's visits
 * also grow and shrink the floor marker.
 */
#include "game/shelves/shelf_interactable.h"

#include "game/customers/customer_interactor.h"
#include "game/customers/customer_stack_controller.h"
#include "game/interaction/floor_marker.h"
#include "game/player/player_interactor.h"
#include "game/player/player_stack_controller.h"
#include "game/shelves/shelf.h"
#include "game/shelves/shelf_stack_controller.h"
#include "game/staff/employee_interactor.h"
#include "game/staff/employee_stack_controller.h"
#include "game/vip_customers/vip_customer_interactor.h"
#include "game/vip_customers/vip_customer_stack_controller.h"

namespace ShopSystem {

using InteractableSystem::IInteractor;
using Units::CustomerNpcs::CustomerInteractor;
using Units::EmployeeNpcs::EmployeeInteractor;
using Units::Players::PlayerInteractor;
using Units::VipCustomerNpcs::VipCustomerInteractor;

REGISTER_TYPE(ShelfInteractable);

namespace {

/// The interactor, if it is of that kind and has come for this shelf.
template <class Kind>
Kind* VisitorOf(const Shelf* shelf, IInteractor& interactor) {
    // The cast gives null for any other kind, so the caller's chain moves on to the next one. A
    // visitor of the right kind who wants another shelf also yields null, and ends up matching no
    // branch at all.
    Kind* visitor = interactor.As<Kind>();
    return visitor && visitor->DesiredShelf() == shelf ? visitor : nullptr;
}

}  // namespace

void ShelfInteractable::InteractionStart(IInteractor& interactor) {
    // Both names refer to the same controller; which interface is handed over decides the
    // direction in which plants move.
    IStackCollector& collector = *shelfStackController;
    IStackTransferer& transferer = *shelfStackController;

    if (auto* player = interactor.As<PlayerInteractor>()) {
        player->PlayerStackController().OnPlayerTriggerEnter(collector);
        OnPlayerInteractEnter();
    } else if (auto* customer = VisitorOf<CustomerInteractor>(shelf, interactor)) {
        customer->CustomerStackController().OnCustomerTriggerEnter(transferer);
    } else if (auto* employee = VisitorOf<EmployeeInteractor>(shelf, interactor)) {
        employee->EmployeeStackController().OnEmployeeTriggerEnter(collector);
    } else if (auto* vip = VisitorOf<VipCustomerInteractor>(shelf, interactor)) {
        // While the flag is set, a VIP customer at the right shelf starts no transfer here; the
        // exit makes the same test.
        if (!vip->InteractingWithVip) vip->VipCustomerStackController().OnVipCustomerTriggerEnter(transferer);
    }
}

void ShelfInteractable::InteractionEnd(IInteractor& interactor) {
    IStackCollector& collector = *shelfStackController;
    IStackTransferer& transferer = *shelfStackController;

    // These branches mirror those of InteractionStart, so a new kind of visitor needs one in both.
    if (auto* player = interactor.As<PlayerInteractor>()) {
        player->PlayerStackController().OnPlayerTriggerExit(collector);
        OnPlayerInteractExit();
    } else if (auto* customer = VisitorOf<CustomerInteractor>(shelf, interactor)) {
        customer->CustomerStackController().OnCustomerTriggerExit(transferer);
    } else if (auto* employee = VisitorOf<EmployeeInteractor>(shelf, interactor)) {
        employee->EmployeeStackController().OnEmployeeTriggerExit(collector);
    } else if (auto* vip = VisitorOf<VipCustomerInteractor>(shelf, interactor)) {
        if (!vip->InteractingWithVip) vip->VipCustomerStackController().OnVipCustomerTriggerExit(transferer);
    }
}

void ShelfInteractable::OnPlayerInteractEnter() {
    InteractableSystem::GrowFloorMarker(*spriteTransform);
}

void ShelfInteractable::OnPlayerInteractExit() {
    InteractableSystem::ShrinkFloorMarker(*spriteTransform);
}

void ShelfInteractable::ListFields(Fields& fields) {
    fields("shelf", shelf);
    fields("shelfStackController", shelfStackController);
    fields("spriteTransform", spriteTransform);
}

}  // namespace ShopSystem
