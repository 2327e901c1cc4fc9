/*
 * Drives an employee's round: decide on a shelf, walk to the counter, load up, walk to the shelf,
 * fill it. The states never switch directly; they raise events on the `EmployeeNpc`, and the
 * manager answers each with the next state. They share the target shelf, its kind, the target
 * counter and the spot held. An employee with empty hands goes back to deciding, and one with
 * plants left looks for another shelf of the same kind.
 */
#include "game/staff/employee_state_manager.h"

#include "game/shelves/shelf.h"
#include "game/shelves/shelves_controller.h"
#include "game/staff/employee_animations.h"
#include "game/staff/employee_npc.h"
#include "game/storage/storage_controller.h"
#include "game/storage/storage_shelf.h"
#include "game/walking/arrival.h"

namespace Units::EmployeeNpcs {

REGISTER_TYPE(EmployeeStateManager);

void EmployeeStateManager::ListFields(Fields& fields) {
    BaseStateManager::ListFields(fields);
    fields.Inject(_storageController);
    fields.Inject(_shelvesController);
    fields("_mainController", _mainController);
}

void EmployeeStateManager::OnCreate() {
    BaseStateManager::OnCreate();
    Agent = &GetNode().Require<NavAgent>();
}

void EmployeeStateManager::OnEnable() {
    EmployeeNpc& npc = *_mainController;
    npc.OnDecidingCompleteEvent.Add(this, &EmployeeStateManager::DecidingComplete);
    npc.OnReachedToStorage.Add(this, &EmployeeStateManager::ReachedToStorage);
    npc.OnCollectedFromStorage.Add(this, &EmployeeStateManager::CollectedFromStorage);
    npc.OnReachedToShelf.Add(this, &EmployeeStateManager::ReachedToShelf);
    npc.OnFilledTheShelf.Add(this, &EmployeeStateManager::FilledTheShelf);
    npc.OnItemsTransfered.Add(this, &EmployeeStateManager::AllItemsTransfered);
}

// These must be the same events that `OnEnable` subscribes to, so a new step belongs in both
// places.
void EmployeeStateManager::OnDisable() {
    EmployeeNpc& npc = *_mainController;
    for (Event<>* step : {&npc.OnDecidingCompleteEvent, &npc.OnReachedToStorage, &npc.OnCollectedFromStorage,
                          &npc.OnReachedToShelf, &npc.OnFilledTheShelf, &npc.OnItemsTransfered})
        step->RemoveAll(this);
}

float EmployeeStateManager::GetMovementSpeed() const {
    return _mainController->CurrentSpeed;
}

// Overwrites `TargetShelf`, so a shelf still held has to be released first or it would stay
// reserved. If none is found, `TargetShelfType` keeps its value, and a later try with leftovers
// can still ask for that kind.
void EmployeeStateManager::PickShelf(ShopSystem::StackType type) {
    // Others who have filled a shelf may still stand beside it.
    TargetShelf = _shelvesController->GetEmptyShelf(type, _mainController);
    if (!TargetShelf) return;
    TargetShelf->PickedByEmployee = true;
    TargetShelfType = TargetShelf->GetStackType();
}

// Does nothing without a shelf, so it may be called both on leaving the shelf and on pooling.
void EmployeeStateManager::ReleaseShelf() {
    if (auto* shelf = std::exchange(TargetShelf, nullptr)) shelf->PickedByEmployee = false;
}

// Call `LeaveSpot` first: `TargetPoint` is overwritten, and the old spot would stay bound to this
// employee.
Vec3 EmployeeStateManager::TakeSpot(Navigation::TargetPoint& spot, const Node& owner) {
    TargetPoint = &spot;
    spot.TriggerFill(*_mainController);
    return spot.GetPoint(owner);
}

void EmployeeStateManager::LeaveSpot() {
    // A spot that was taken over is the other's now.
    if (auto* point = std::exchange(TargetPoint, nullptr);
        point && point->BoundTargetFollower() == _mainController)
        point->ResetPoint();
}

// Relies on the kind that a successful `PickShelf` has just stored.
void EmployeeStateManager::PickStorage() {
    TargetStorage = _storageController->GetStorageByType(TargetShelfType);
}

namespace States {
using ShopSystem::Extensions::HasReachedToTarget;

EmployeeNpc& EmployeeState::Npc() const {
    return _context.MainController();
}

NavAgent& EmployeeState::Agent() const {
    return *_context.Agent;
}

void DecidingState::EnterState() {
    Npc().DisableInteractions();
    Npc().Animations->PlayIdleAnimation();
    // This comes last because it can raise the event that ends the state, and the idle clip must
    // not follow the walking one.
    TryCreate();
}

void DecidingState::UpdateState() {
    if (_retry.IsDue()) TryCreate();
}

void DecidingState::TryCreate() {
    _retry.Restart();
    _context.PickShelf();
    if (!_context.TargetShelf) return;
    _context.PickStorage();
    Npc().OnDecidingCompleteEvent();
}

void GoingToStorageState::EnterState() {
    ShopSystem::StorageShelf& storage = *_context.TargetStorage;
    const Node& counter = storage.GetNode();
    Npc().Animations->PlayLocomotion();
    // The employee faces the opposite way to the counter: one turned to 90 degrees gives 270.
    _lookRotation = counter.Rotation() * FromYaw(180);
    Agent().SetEnabled(true);
    // The last spot is held until now, even while the employee stood idle deciding.
    _context.LeaveSpot();
    Agent().SetDestination(_context.TakeSpot(storage.GetNextWorkerPoint(), counter));
}

void GoingToStorageState::UpdateState() {
    Npc().Animations->SetParameter(PaceOf(Agent()));
    if (HasReachedToTarget(Agent(), _lookRotation)) Npc().OnReachedToStorage();
}

void GoingToStorageState::ExitState() {
    Agent().SetEnabled(false);
}

void CollectingFromStorageState::EnterState() {
    Agent().SetEnabled(false);
    Npc().Animations->PlayHoldingIdle();
    Npc().EnableInteractions();
}

// Only full hands end the loading. With a capacity of 4 and 3 plants held, the employee stays,
// even if the counter has run out.
void CollectingFromStorageState::UpdateState() {
    if (!Npc().StackArea().CheckHasCapacity()) Npc().OnCollectedFromStorage();
}

void CollectingFromStorageState::ExitState() {
    // The counter heeds the exit only while it is still the desired one.
    Npc().DisableInteractions();
    _context.TargetStorage = nullptr;
}

// Coming from the counter, the shelf is still reserved. Coming from a full shelf, it has been
// released, so another must be found; until then the employee stands with its agent off and its
// spot kept.
void GoingToShelfState::EnterState() {
    if (_context.TargetShelf)
        SetOff();
    else
        TryCreate();
}

bool GoingToShelfState::TryCreate() {
    _retry.Restart();
    _context.PickShelf(_context.TargetShelfType);
    if (_context.TargetShelf) SetOff();
    return _context.TargetShelf != nullptr;
}

void GoingToShelfState::SetOff() {
    ShopSystem::Shelf& shelf = *_context.TargetShelf;
    Npc().Animations->PlayHoldingLocomotion();
    Agent().SetEnabled(true);
    _context.LeaveSpot();
    Agent().SetDestination(_context.TakeSpot(shelf.GetNextWorkerQueuePoint(), shelf.Transform()));
}

void GoingToShelfState::UpdateState() {
    // Without a shelf, this goes on only if a retry is due and finds one. That also guarantees a
    // target for the arrival check below.
    if (!_context.TargetShelf && !(_retry.IsDue() && TryCreate())) return;
    Npc().Animations->SetParameter(PaceOf(Agent()));
    if (HasReachedToTarget(Agent(), _context.TargetShelf->Transform())) Npc().OnReachedToShelf();
}

void GoingToShelfState::ExitState() {
    Agent().SetEnabled(false);
}

void FillingToShelfState::EnterState() {
    Npc().Animations->PlayHoldingIdle();
    Npc().EnableInteractions();
}

// Empty hands are tested first, since the last plant may also fill the shelf. With 3 plants and
// room for 3, the employee goes back to deciding; with 5 plants and room for 3, it seeks another
// shelf for the remaining 2.
void FillingToShelfState::UpdateState() {
    if (!Npc().StackArea().CheckHasAnyItem())
        Npc().OnItemsTransfered();
    else if (_context.TargetShelf->IsFull())
        Npc().OnFilledTheShelf();
}

// The trigger goes off while `DesiredShelf` still returns this shelf. Releasing it then lets
// others pick it and leaves `TargetShelf` null, which tells `GoingToShelfState` to search again.
void FillingToShelfState::ExitState() {
    Npc().DisableInteractions();
    _context.ReleaseShelf();
}

}  // namespace States
}  // namespace Units::EmployeeNpcs
