/*
 * Ties the debug buttons to their actions through one table: each row of `_commands` pairs the
 * name of a button field with the member function to run, and has a slot for the button itself.
 * All the actions take nothing and return nothing, so that they fit the one pointer type. Showing
 * and hiding the panel is a row like the cheats.
 */
#pragma once

#include "framework/prelude.h"

namespace engine {
class Button;
}
namespace CurrencySystem {
class CurrencyManager;
}
namespace ObjectiveSystem {
class ObjectiveController;
}

namespace Utilities {

/// The testers' panel of cheats, which exists only while the remote debug switch is on. Its upgrades are free
/// and come without feedback.
class DebugController : public Component {
public:
    void SwitchDebugPanel() { debugPanelGo->SetActive(!debugPanelGo->IsActiveSelf()); }
    void AddMoney();
    void SpendAllMoney();
    void FullUpgradePlayer();
    void FullUpgradeHr();
    void UpgradePlayerCapacity();
    void UpgradePlayerSpeed();
    void UpgradeHrCapacity();
    void UpgradeHrSpeed();
    void UpgradeHrAmount();
    void CompleteObjectives();

    void ListFields(Fields& fields) override;
    void OnCreate() override;

private:
    // `run` points to a member function, so a call needs an object as well, as in
    // `(this->*command.run)()`.
    struct Command {
        std::string_view field;
        void (DebugController::*run)();
        // Left out of the rows below, so it starts null in each.
        Button* button = nullptr;
    };

    CurrencySystem::CurrencyManager* _currencyManager = nullptr;
    ObjectiveSystem::ObjectiveController* _objectiveController = nullptr;
    Node* debugPanelGo = nullptr;
    // The count is written by hand and has to grow with the rows. One row too many does not
    // compile, but a count that is too high leaves rows with an empty name and a null `run`.
    std::array<Command, 11> _commands{{
        {"debugButton", &DebugController::SwitchDebugPanel},
        {"addMoneyButton", &DebugController::AddMoney},
        {"spendAllMoneyButton", &DebugController::SpendAllMoney},
        {"fullUpgradePlayerButton", &DebugController::FullUpgradePlayer},
        {"fullUpgradeHrButton", &DebugController::FullUpgradeHr},
        {"upgradePlayerCapacityButton", &DebugController::UpgradePlayerCapacity},
        {"upgradePlayerSpeedButton", &DebugController::UpgradePlayerSpeed},
        {"upgradeHrCapacityButton", &DebugController::UpgradeHrCapacity},
        {"upgradeHrSpeedButton", &DebugController::UpgradeHrSpeed},
        {"upgradeHrAmountButton", &DebugController::UpgradeHrAmount},
        {"completeObjectivesButton", &DebugController::CompleteObjectives},
    }};
};

}  // namespace Utilities
