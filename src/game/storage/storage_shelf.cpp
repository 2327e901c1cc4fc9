/*
 * Runs a counter that restocks itself and hands its stock to collectors. Unlocking goes through
 * the storage controller, which calls back InitializeCounter to show the counter and start the
 * filling. Each frame then handles the cooldown and the filling, which share one timer,
 * CurrFillTimer. Transfers steer the filling through two flags: IsCanFill allows new items, and
 * IsCooldownCanProcess allows the timer to switch IsCanFill back on. Employees who arrive during a
 * transfer wait in a queue, and each finished transfer starts the next.
 */
#include "game/storage/storage_shelf.h"

#include "engine/physics/trigger.h"
#include "game/player/player_stack_controller.h"
#include "game/products/product.h"
#include "game/staff/employee_stack_controller.h"
#include "game/storage/storage_controller.h"

namespace ShopSystem {

REGISTER_TYPE(StorageShelf);

namespace {

bool IsPlayer(const IStackCollector& collector) {
    return dynamic_cast<const Units::Players::PlayerStackController*>(&collector) != nullptr;
}

bool IsEmployee(const IStackCollector& collector) {
    return dynamic_cast<const Units::EmployeeNpcs::EmployeeStackController*>(&collector) != nullptr;
}

}  // namespace

void StorageShelf::InitOnLoad(bool isUnlocked) {
    // A locked counter needs no action, since OnCreate has already hidden it.
    if (isUnlocked) Unlock();
}

void StorageShelf::Unlock() {
    _storageController->OnStackableShelfInitialized(GetStackType());
}

void StorageShelf::Lock() {
    throw NotImplementedError("StorageShelf::Lock");
}

void StorageShelf::InitializeCounter() {
    // Set before ShowIfActive, which reads it to switch the model and the collider.
    _isCounterActive = true;
    ShowIfActive();
    InitializeFilling(false);
}

void StorageShelf::ShowIfActive() {
    _modelContent->SetActive(_isCounterActive);
    _mainCollider->SetEnabled(_isCounterActive);
}

Navigation::TargetPoint& StorageShelf::GetNextWorkerPoint() {
    return Navigation::NextFreePointInTurn(_workerSnapPointHandlers, _workerPointCounter);
}

// Filling

void StorageShelf::InitializeFilling(bool isWithInstantCreateStacks) {
    IsFillerActive = IsCanFill = IsCooldownCanProcess = true;
    // The first item waits 0.6 s; the later ones follow at the 0.1 s interval.
    CurrFillTimer = 0.6f;
    FillingInterval = 0.1f;
    FillingCooldown = 1;
    if (isWithInstantCreateStacks) InstantCreateStacks();
}

void StorageShelf::InstantCreateStacks() {
    CreateStackable(_stackArea->CapacityAmount(), false);
}

void StorageShelf::CreateStackable(int count, bool /*isWithDelay*/) {
    _productFactory->Stock(*_stackArea, count, *_stackCreationPoint);
}

void StorageShelf::OnFrame() {
    // Whoever has paused the filling may be gone, and a run that waits for stock would wait for ever.
    if (!_stackArea->CheckHasAnyItem() && IsGiving()) IsCanFill = true;
    // The cooldown goes first, so the frame that ends it already counts towards the next item.
    HandleFillCooldown();
    HandleFilling();
}

void StorageShelf::HandleFillCooldown() {
    if (!IsCanFill && IsCooldownCanProcess && HasTimerRunOut()) IsCanFill = true;
}

void StorageShelf::HandleFilling() {
    // The timer is tested last because testing it also advances it: while the filling is off or
    // the area is full, this line leaves it alone.
    if (IsCanFill && CheckHasCapacity() && HasTimerRunOut()) CreateStackable(1, false);
}

bool StorageShelf::HasTimerRunOut() {
    // The frame that finds the timer at or below 0 only resets it. With 0.03 left and frames of
    // 0.02 s, it goes to 0.01, then to -0.01, and the third call returns true.
    const bool hasRunOut = CurrFillTimer <= 0;
    CurrFillTimer = hasRunOut ? FillingInterval : CurrFillTimer - Time::Delta();
    return hasRunOut;
}

void StorageShelf::PauseFilling() {
    IsCanFill = IsCooldownCanProcess = false;
    CurrFillTimer = FillingCooldown;
}

// Giving

void StorageShelf::StartTransfer(IStackCollector& collector) {
    // Only employees queue. The player goes straight on, even while an employee is being served.
    if (IsEmployee(collector) && IsGiving()) {
        _workerStackCollectorQueue.push_back(&collector);
        return;
    }
    if (IsPlayer(collector)) _isPlayerTransferActive = true;
    // With the cooldown blocked as well, the timer can't restart the filling during the player's
    // transfer.
    if (_isPlayerTransferActive) PauseFilling();
    StackGiver::StartTransfer(collector);
}

void StorageShelf::StopTransfer(IStackCollector& collector) {
    // An employee who has left must not be served from afar when their turn comes.
    std::erase(_workerStackCollectorQueue, &collector);
    StackGiver::StopTransfer(collector);
}

void StorageShelf::TriggerTransferFinished(IStackCollector& collector) {
    StackGiver::TriggerTransferFinished(collector);
    if (IsPlayer(collector)) _isPlayerTransferActive = false;

    // The cooldown starts only when nobody is waiting; otherwise the next transfer begins first.
    if (_workerStackCollectorQueue.empty()) {
        IsCooldownCanProcess = true;
        CurrFillTimer = FillingCooldown;
        return;
    }
    IStackCollector& next = *_workerStackCollectorQueue.front();
    // Removed before the start, so a transfer that finishes at once can't pick the same employee
    // again.
    _workerStackCollectorQueue.erase(_workerStackCollectorQueue.begin());
    StartTransfer(next);
}

void StorageShelf::PrepareToGive(const IStackCollector& collector) {
    const int wanted = collector.StackArea().CapacityAmount();
    // Filling continues only if the stock falls short: a collector with a capacity of 4 keeps it
    // on at 3 matching items, but not at 4.
    IsCanFill = !_stackArea->CheckHasEnoughItem(wanted, collector.GetStackType());
}

bool StorageShelf::CanGiveNow(const IStackCollector& collector) const {
    // An employee whose transfer was under way gets nothing more until the player's has finished.
    return StackGiver::CanGiveNow(collector) && (!_isPlayerTransferActive || IsPlayer(collector));
}

void StorageShelf::Give(IStackCollector& collector) {
    IsCanFill = false;
    _stackArea->TransferItem(collector.GetStackType(), collector.StackArea(), IsPlayer(collector));
}

void StorageShelf::ListFields(Fields& fields) {
    StackGiver::ListFields(fields);
    fields.Inject(_productFactory);
    fields.Inject(_storageController);
    fields("_testCapacity", _testCapacity);
    fields("_modelContent", _modelContent);
    fields("_stackCreationPoint", _stackCreationPoint);
    fields("_mainCollider", _mainCollider);
    fields("_workerSnapPointHandlers", _workerSnapPointHandlers);
}

}  // namespace ShopSystem
