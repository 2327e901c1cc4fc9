/*
 * Brings a shelf into the store and hands out its spots. Loading an unlocked shelf and buying one
 * both go through InitializeShelf before the event is sent, so listeners find the shelf active and
 * already known to the controller. Customers get a spot only while one is free, whereas workers
 * may have to share.
 */
#include "game/shelves/shelf.h"

#include "game/events/game_events.h"
#include "game/shelves/shelves_controller.h"

namespace ShopSystem {

using Navigation::TargetPoint;

REGISTER_TYPE(Shelf);

void Shelf::InitOnLoad(bool isUnlocked) {
    // A locked shelf stays out of the store, without an event, until Unlock is called.
    if (!isUnlocked) return;
    InitializeShelf(true);
    Invoke(GameEvents::OnStackableShelfUnlocked, GetStackType(), this);
}

void Shelf::Unlock() {
    meshTransform->SetLocalScale(kZero);
    meshTransform->TweenScale(kOne, 0.64f).SetEase(Ease::OutBounce);
    // The shelf joins the store at once and doesn't wait for the bounce to end.
    InitializeShelf(false);
    Invoke(GameEvents::OnStackableShelfPurchased, GetStackType(), this);
}

void Shelf::InitializeShelf(bool onLoad) {
    _isInStore = true;
    _shelvesController->InitShelf(*this, onLoad);
}

TargetPoint* Shelf::GetNextCustomerQueuePoint() {
    return Navigation::FirstFreePoint(_customerTargetPoints);
}

void Shelf::CustomerTransferComplete(const Navigation::ITargetFollower& customer) {
    const auto held = std::ranges::find(_customerTargetPoints, &customer, &TargetPoint::BoundTargetFollower);
    // A customer who holds no spot here changes nothing.
    if (held != _customerTargetPoints.end()) _customerTargetPoints.erase(held);
}

TargetPoint& Shelf::GetNextWorkerQueuePoint() {
    return Navigation::NextFreePointInTurn(_workerTargetPoints, _workerPointCounter);
}

bool Shelf::HasWorkerSpotFor(const Navigation::ITargetFollower& worker) const {
    return std::ranges::any_of(_workerTargetPoints, [&worker](const TargetPoint& point) {
        return !point.IsFilled() || point.BoundTargetFollower() == &worker;
    });
}

void Shelf::UpdateAssignedWorkerCounter(int value) {
    // The count stops at zero: with one worker assigned, a change of -2 gives 0, not -1.
    _assignedWorkerCounter = std::max(0, _assignedWorkerCounter + value);
}

void Shelf::ListFields(Fields& fields) {
    fields.Inject(_shelvesController);
    fields("VisibilityScore", VisibilityScore);
    fields("CustomerAttraction", CustomerAttraction);
    fields("_stackArea", _stackArea);
    fields("_customerTargetPoints", _customerTargetPoints);
    fields("_workerTargetPoints", _workerTargetPoints);
    fields("meshTransform", meshTransform);
}

}  // namespace ShopSystem
