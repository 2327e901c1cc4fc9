#pragma once

#include "framework/prelude.h"

namespace Effects {
class ParticleFactory;
}

namespace Units::EmployeeNpcs {

class EmployeeFactory;
class EmployeeNpc;
class EmployeeUpgradesController;

/// The crew, which grows to a target and never shrinks.
class EmployeeController : public Component {
public:
    /// Hires the first missing employee at once, and then one a second.
    Task GenerateEmployees();
    void AddEmployee();
    /// Brings everybody up to the current upgrade levels, with an effect.
    void UpdateAllNpc();
    /// The newest hire; null before the first.
    EmployeeNpc* GetRandomEmployee() const {
        return EmployeeNpcList.empty() ? nullptr : EmployeeNpcList.back();
    }
    /// Strikes the employee who was hired last off the list.
    void DisableEmployee() { std::erase(EmployeeNpcList, _employeeNpcCached); }

    void ListFields(Fields& fields) override;

    /// In the order of hiring.
    std::vector<EmployeeNpc*> EmployeeNpcList;
    int TargetEmployeeAmount = 0;

private:
    Node* spawnPoint = nullptr;
    EmployeeFactory* _employeeFactory = nullptr;
    EmployeeUpgradesController* _employeeUpgradesController = nullptr;
    Effects::ParticleFactory* _particleFactory = nullptr;

    EmployeeNpc* _employeeNpcCached = nullptr;
    bool _isGeneratingEmployees = false;
};

}  // namespace Units::EmployeeNpcs
