#pragma once

#include "game/interaction/target_point.h"
#include "game/stacks/stack_area.h"
#include "game/unlocking/unlockable.h"

namespace ShopSystem {

class ShelvesController;

/// A fixture from which customers take plants of one kind: its spots, and its place in the store's choices.
class Shelf : public Component, public UnlockableSystem::IUnlockable {
public:
    void InitOnLoad(bool isUnlocked) override;
    void Unlock() override;
    void Lock() override {}
    Node& Transform() const override { return GetNode(); }

    void InitializeShelf(bool onLoad);
    /// Whether it has become part of the store.
    bool IsActive() const { return _isInStore; }
    Vec3 Pos() const { return GetNode().Position(); }

    ShopSystem::StackArea& StackArea() const { return *_stackArea; }
    StackType GetStackType() const { return _stackArea->StackAreaData().StackType; }
    int GetItemCount() const { return _stackArea->GetItemCount(); }
    bool IsFull() const { return _stackArea->IsFull(); }
    bool MoreThanHalfIsFull() const { return _stackArea->MoreThanHalfFull(); }

    bool HasEmptyTargetPoint() const { return Navigation::FirstFreePoint(_customerTargetPoints) != nullptr; }
    bool IsQueuesFull() const { return !HasEmptyTargetPoint(); }
    int GetWaitingCustomerCount() const { return Navigation::CountFilledPoints(_customerTargetPoints); }
    bool CheckIsViableForCustomerDetection() const { return IsActive() && HasEmptyTargetPoint(); }
    /// Null when every spot is held.
    Navigation::TargetPoint* GetNextCustomerQueuePoint();
    /// Takes the customer's spot out of use for good. The later spots move, so nobody may be holding one.
    void CustomerTransferComplete(const Navigation::ITargetFollower& customer);

    bool CheckIsViableForWorkerDetection() const { return IsActive(); }
    /// A free spot, or, when all are held, the next in turn.
    Navigation::TargetPoint& GetNextWorkerQueuePoint();
    /// Whether a spot is free, or held by the worker, who may still be standing there.
    bool HasWorkerSpotFor(const Navigation::ITargetFollower& worker) const;
    int AssignedWorkerCounter() const { return _assignedWorkerCounter; }
    void UpdateAssignedWorkerCounter(int value);

    void ListFields(Fields& fields) override;

    /// Its weight in the customers' choice.
    int VisibilityScore = 0;
    /// What it adds to the customer limit.
    int CustomerAttraction = 1;
    /// An employee is on the way to it, or filling it.
    bool PickedByEmployee = false;

private:
    ShelvesController* _shelvesController = nullptr;
    ShopSystem::StackArea* _stackArea = nullptr;
    std::vector<Navigation::ShelfCustomerTargetPoint> _customerTargetPoints;
    std::vector<Navigation::ShelfWorkerTargetPoint> _workerTargetPoints;
    Node* meshTransform = nullptr;

    std::size_t _workerPointCounter = 0;
    int _assignedWorkerCounter = 0;
    bool _isInStore = false;
};

}  // namespace ShopSystem
