/*
 * Sets an employee up for work, keeps its speed and load in line with the upgrade levels, and
 * clears up after it when it returns to the pool. The levels come from the controller given to
 * `InitializeWorker`, which must therefore run before any level or update is asked for. The
 * upgrade table turns them into values for the agent and the stack area. Where to go and what to
 * do is left to the state manager.
 */
#include "game/staff/employee_npc.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/trigger.h"
#include "game/effects/particle_factory.h"
#include "game/office/employee_upgrades_controller.h"
#include "game/stacks/stack_area.h"
#include "game/staff/employee_animations.h"
#include "game/staff/employee_interactor.h"
#include "game/staff/employee_state_manager.h"

namespace Units::EmployeeNpcs {

REGISTER_TYPE(EmployeeNpc);
REGISTER_TYPE(EmployeeFactory);

void EmployeeNpc::ListFields(Fields& fields) {
    fields.Inject(_factory);
    fields.Inject(_hrUpgradesData);
    fields.Inject(_particleFactory);
    fields("_stackArea", _stackArea);
    fields("_agent", _agent);
    fields("_employeeInteractor", _employeeInteractor);
    fields("_stateManager", _stateManager);
    fields("Animations", Animations);
}

// `UpdateData` needs the controller, so that is stored first. The state manager starts last, when
// position, speed and capacity are in place.
void EmployeeNpc::InitializeWorker(Vec3 spawnPosition, int workerId, EmployeeUpgradesController& controller,
                                   Node* parent) {
    _employeeUpgradesController = &controller;
    OnRelease(SystemOf<NavSystem>().FindClearSpot(spawnPosition, _agent->Radius(), nullptr, _agent), parent);
    WorkerId = workerId;
    UpdateData(false);
    OnInitializedEvent();
    _stateManager->Init();
}

void EmployeeNpc::OnRelease(Vec3 position, Node* parent) {
    FactoryProduct::OnRelease(position, parent);
    _agent->SetEnabled(true);
}

void EmployeeNpc::OnSentPool(bool isInit) {
    _agent->SetEnabled(false);
    // Deactivating ends its routines, and any hand-over that a fixture has under way with it.
    FactoryProduct::OnSentPool(isInit);
    if (isInit) return;
    // Shelf and spot are given back so that other employees can take them.
    _stateManager->ReleaseShelf();
    _stateManager->LeaveSpot();
    ResetStackAreaContent();
}

void EmployeeNpc::DismissEmployee() {
    _factory->AddToPool(*this);
}

// Each release has to take an item off at once, or the loop would not end.
void EmployeeNpc::ResetStackAreaContent() {
    // All at once: a pooled employee runs no routine that could drop them one by one.
    while (_stackArea->CheckHasAnyItem())
        _stackArea->ReleaseItem(ShopSystem::StackType::Any, GetNode(), kZero, true);
}

int EmployeeNpc::AmountLevel() const {
    return _employeeUpgradesController->SaveData().EmployeeAmountUpgradeCount();
}

int EmployeeNpc::SpeedLevel() const {
    return _employeeUpgradesController->SaveData().EmployeeSpeedUpgradeCount();
}

int EmployeeNpc::CapacityLevel() const {
    return _employeeUpgradesController->SaveData().EmployeeCapacityUpgradeCount();
}

void EmployeeNpc::UpdateData(bool playParticle) {
    if (playParticle) SpawnUpgradeParticle();
    FetchSpeedData();
    FetchCapacityData();
}

// The highest reward in the table, wherever it stands. The table must not be empty.
float EmployeeNpc::FastestSpeed() const {
    return std::ranges::max(_hrUpgradesData->SpeedUpgradesData(), {}, &HrUpgradeSo::FloatUpgradeData::Reward)
        .Reward;
}

void EmployeeNpc::FetchSpeedData() {
    const int maxLevel = _hrUpgradesData->EmployeeSpeedLength() - 1;
    // Levels beyond the table count as its last entry: with 5 entries, level 7 becomes 4. The
    // table needs at least one entry, or the index would be -1.
    const int level = std::min(SpeedLevel(), maxLevel);
    CurrentSpeed = _hrUpgradesData->GetEmployeeSpeedData(level).Reward;
    _agent->SetSpeed(CurrentSpeed);
    OnSpeedValueUpdated(level, maxLevel);
}

// The collecting state tests the area's capacity in each update, so a new limit counts even while
// the employee is loading.
void EmployeeNpc::FetchCapacityData() {
    const int level = std::min(CapacityLevel(), _hrUpgradesData->EmployeeCapacityLength() - 1);
    CurrentCapacity = _hrUpgradesData->GetEmployeeCapacityData(level).Reward;
    _stackArea->SetCapacity(CurrentCapacity);
    OnCapacityValueUpdated();
}

// `UpdateData` does not wait for this, so the new values apply before the effect shows. The
// position is read after the delay, since the employee may have walked on.
Task EmployeeNpc::SpawnUpgradeParticle() {
    // Time for the camera to come over.
    co_await Seconds(1.6f);
    _particleFactory->GetUpgradeParticle().OnRelease(GetNode().Position(), &GetNode());
}

const std::vector<ShopSystem::IStackable*>& EmployeeNpc::GetStackables() const {
    return _stackArea->Stackables();
}

void EmployeeNpc::EnableInteractions() {
    _employeeInteractor->Collider().SetEnabled(true);
}

void EmployeeNpc::DisableInteractions() {
    _employeeInteractor->Collider().SetEnabled(false);
}

// Spots are taken through `EmployeeStateManager::TakeSpot` instead.
void EmployeeNpc::SetTargetPoint(Navigation::TargetPoint&, Node&) {
    throw NotImplementedError("EmployeeNpc::SetTargetPoint");
}

}  // namespace Units::EmployeeNpcs
