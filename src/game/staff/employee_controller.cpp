/*
 * Hires employees up to a target amount, one second apart, and passes upgrades on to the whole
 * crew. Each hire comes from the factory, is set up at the spawn point and joins
 * `EmployeeNpcList`, whose length decides whether another is needed.
 */
#include "game/staff/employee_controller.h"

#include "game/effects/particle_factory.h"
#include "game/office/employee_upgrades_controller.h"
#include "game/staff/employee_npc.h"

namespace Units::EmployeeNpcs {

REGISTER_TYPE(EmployeeController);

void EmployeeController::ListFields(Fields& fields) {
    fields.Inject(_employeeFactory);
    fields.Inject(_employeeUpgradesController);
    fields.Inject(_particleFactory);
    fields("spawnPoint", spawnPoint);
}

Task EmployeeController::GenerateEmployees() {
    // A call during a run returns at once. The running loop reads the target anew on each pass, so
    // a target raised meanwhile is still met.
    if (std::exchange(_isGeneratingEmployees, true)) co_return;
    while (std::ssize(EmployeeNpcList) < TargetEmployeeAmount) {
        AddEmployee();
        co_await Seconds(1);
    }
    _isGeneratingEmployees = false;
}

void EmployeeController::AddEmployee() {
    EmployeeNpc& employee = _employeeFactory->GetProduct(0);
    _employeeNpcCached = &employee;
    // Taken before the list grows, so the first hire gets 0.
    const int workerId = static_cast<int>(EmployeeNpcList.size());
    employee.InitializeWorker(spawnPoint->Position(), workerId, *_employeeUpgradesController, &GetNode());
    EmployeeNpcList.push_back(&employee);
    _particleFactory->GetHireParticle().OnRelease(employee.GetNode().Position(), &employee.GetNode());
}

void EmployeeController::UpdateAllNpc() {
    for (EmployeeNpc* employee : EmployeeNpcList) employee->UpdateData(true);
}

}  // namespace Units::EmployeeNpcs
