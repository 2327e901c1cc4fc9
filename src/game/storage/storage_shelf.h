#pragma once

#include "game/interaction/target_point.h"
#include "game/stacks/stack_giver.h"
#include "game/unlocking/unlockable.h"

namespace ShopSystem {

class ProductFactory;
class StorageController;

/// A counter that fills itself with plants of one kind. It serves the player at once, and employees one after
/// another while the player is not being served.
class StorageShelf : public StackGiver, public IStackAreaFiller, public UnlockableSystem::IUnlockable {
public:
    void InitOnLoad(bool isUnlocked) override;
    void Unlock() override;
    void Lock() override;
    Node& Transform() const override { return GetNode(); }

    /// Shows it, and starts the filling.
    void InitializeCounter();
    bool IsCounterActive() const { return _isCounterActive; }
    bool CheckIsViableForWorkerDetection() const { return _isCounterActive; }
    /// A free spot before it, or, when all are held, the next in turn.
    Navigation::TargetPoint& GetNextWorkerPoint();

    void InitializeFilling(bool isWithInstantCreateStacks) override;
    void InstantCreateStacks() override;
    void HandleFilling() override;
    void HandleFillCooldown() override;
    void CreateStackable(int count, bool isWithDelay) override;

    bool CanTransferToPlayer() const override { return true; }
    void StartTransfer(IStackCollector& collector) override;
    void StopTransfer(IStackCollector& collector) override;
    void TriggerTransferFinished(IStackCollector& collector) override;

    void ListFields(Fields& fields) override;
    void OnCreate() override { ShowIfActive(); }
    void OnFirstFrame() override { _stackArea->SetCapacity(_testCapacity); }
    void OnFrame() override;

protected:
    void PrepareToGive(const IStackCollector& collector) override;
    bool CanGiveNow(const IStackCollector& collector) const override;
    void Give(IStackCollector& collector) override;

private:
    void ShowIfActive();
    void PauseFilling();
    /// Counts the timer down. When it has run out, it starts on the next filling interval.
    bool HasTimerRunOut();

    int _testCapacity = 10;
    Node* _modelContent = nullptr;
    Node* _stackCreationPoint = nullptr;
    Trigger* _mainCollider = nullptr;
    ProductFactory* _productFactory = nullptr;
    StorageController* _storageController = nullptr;
    std::vector<Navigation::StorageCounterTargetPoint> _workerSnapPointHandlers;

    std::size_t _workerPointCounter = 0;
    std::vector<IStackCollector*> _workerStackCollectorQueue;
    bool _isPlayerTransferActive = false;
    bool _isCounterActive = false;
};

}  // namespace ShopSystem
