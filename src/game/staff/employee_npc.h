#pragma once

#include "framework/factories/factory.h"
#include "game/interaction/target_point.h"

namespace engine {
class NavAgent;
}
namespace Effects {
class ParticleFactory;
}
namespace ShopSystem {
class IStackable;
class StackArea;
}  // namespace ShopSystem

namespace Units::EmployeeNpcs {

class EmployeeAnimations;
class EmployeeFactory;
class EmployeeInteractor;
class EmployeeStackController;
class EmployeeStateManager;
class EmployeeUpgradesController;
class HrUpgradeSo;

/// Restocks the shelves from the storage counters, as fast and with as many plants as the upgrades allow.
class EmployeeNpc : public FactorySystem::FactoryProduct, public Navigation::ITargetFollower {
public:
    /// Puts it into the store, at the spawn point or beside whoever stands there, and to work.
    void InitializeWorker(Vec3 spawnPosition, int workerId, EmployeeUpgradesController& controller,
                          Node* parent);
    /// Takes speed and capacity from the current upgrade levels.
    void UpdateData(bool playParticle);
    void FetchSpeedData();
    void FetchCapacityData();
    /// Drops whatever it carries.
    void ResetStackAreaContent();
    void DismissEmployee();

    int AmountLevel() const;
    int SpeedLevel() const;
    int CapacityLevel() const;
    /// The speed of the last upgrade.
    float FastestSpeed() const;
    ShopSystem::StackArea& StackArea() const { return *_stackArea; }
    EmployeeStateManager& StateManager() const { return *_stateManager; }
    const std::vector<ShopSystem::IStackable*>& GetStackables() const;

    void EnableInteractions();
    void DisableInteractions();

    /// Employees stand in no queues: this throws.
    void SetTargetPoint(Navigation::TargetPoint& targetPoint, Node& reference) override;
    void OnRelease(Vec3 position, Node* parent) override;
    void OnSentPool(bool isInit) override;
    int GetPoolIndex() const override { return 0; }

    void ListFields(Fields& fields) override;

    Event<> OnInitializedEvent;
    /// Each marks the end of a step of its round, and leads to the next.
    Event<> OnDecidingCompleteEvent;
    Event<> OnReachedToStorage;
    Event<> OnCollectedFromStorage;
    Event<> OnReachedToShelf;
    Event<> OnFilledTheShelf;
    Event<> OnItemsTransfered;
    /// The level, and the highest one.
    Event<int, int> OnSpeedValueUpdated;
    Event<> OnCapacityValueUpdated;
    Event<> OnStorageTransferCompleteEvent;
    Event<> OnShelfTransferCompleteEvent;

    EmployeeAnimations* Animations = nullptr;
    /// Its place in the crew, from 0.
    int WorkerId = 0;
    float CurrentSpeed = 0;
    int CurrentCapacity = 0;

private:
    Task SpawnUpgradeParticle();

    ShopSystem::StackArea* _stackArea = nullptr;
    NavAgent* _agent = nullptr;
    EmployeeInteractor* _employeeInteractor = nullptr;
    EmployeeStateManager* _stateManager = nullptr;
    EmployeeFactory* _factory = nullptr;
    const HrUpgradeSo* _hrUpgradesData = nullptr;
    Effects::ParticleFactory* _particleFactory = nullptr;
    EmployeeUpgradesController* _employeeUpgradesController = nullptr;
};

class EmployeeFactory : public FactorySystem::BaseLeveledFactory<EmployeeNpc> {};

}  // namespace Units::EmployeeNpcs
