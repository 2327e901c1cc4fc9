#pragma once

#include "game/objectives/guided.h"

namespace engine {
class Button;
}
namespace ShopSystem::Office {
class OfficeUpgradesUiController;
}
namespace Units::EmployeeNpcs {
class EmployeeUpgradesController;
}

namespace ObjectiveSystem {

/// Leads the player to the HR desk and darkens all of its panel but the hiring row. It ends when that row's
/// button is pressed, or as soon as there is an employee by any other way.
class HrUpgradeObjective : public Guided<Objective> {
public:
    void StartObjective() override;
    void ProgressObjective() override { EndObjective(); }
    void EndObjective() override;

    void ListFields(Fields& fields) override;

private:
    Task ShowObjective();
    void AddMask();
    void SetPanelGuarded(bool isGuarded);
    void OnEmployeeAmountUpdated(int);
    bool HasHired() const;

    Units::EmployeeNpcs::EmployeeUpgradesController* _upgradesController = nullptr;
    ShopSystem::Office::OfficeUpgradesUiController* upgradesUiController = nullptr;
    Button* objectiveButton = nullptr;
    std::vector<Button*> disableButtons;

    Handle<Node> _panelGo;
    Task _showing;
};

}  // namespace ObjectiveSystem
