/*
 * Wires a panel of buttons to shortcuts for testing: money, upgrades and objectives. Upgrades are
 * raised as the game events themselves, so whoever listens to those reacts, and nothing is charged
 * here. Each entry of the command table pairs a field name and its button with the method to run.
 */
#include "game/debug/debug_controller.h"

#include "engine/ui/button.h"
#include "game/events/game_events.h"
#include "game/money/currency_manager.h"
#include "game/objectives/objective_controller.h"
#include "game/office/hr_upgrade_so.h"
#include "game/office/player_upgrades_so.h"
#include "game/remote/remote_variables.h"

namespace Utilities {
namespace {

using CurrencySystem::CurrencyType;
using Units::EmployeeNpcs::EmployeeUpgradeType;
using Units::Players::PlayerUpgradeType;

constexpr int kMoneyPerPress = 100;
/// More than any track has levels.
constexpr int kFullUpgradeSteps = 10;

}  // namespace

REGISTER_TYPE(DebugController);

void DebugController::AddMoney() {
    _currencyManager->UpdateCurrency(CurrencyType::Money, kMoneyPerPress);
}

void DebugController::SpendAllMoney() {
    // Adds the balance negated, so 250 becomes 250 - 250 = 0.
    _currencyManager->UpdateCurrency(CurrencyType::Money, -_currencyManager->PlayerMoney());
}

void DebugController::FullUpgradePlayer() {
    // The current level is not read. Ten rounds raise 20 events, and those past the top level are
    // left to the listeners.
    for (int step = 0; step < kFullUpgradeSteps; ++step) {
        UpgradePlayerCapacity();
        UpgradePlayerSpeed();
    }
}

void DebugController::FullUpgradeHr() {
    // Three tracks, so 30 events in one press.
    for (int step = 0; step < kFullUpgradeSteps; ++step) {
        UpgradeHrCapacity();
        UpgradeHrSpeed();
        UpgradeHrAmount();
    }
}

void DebugController::UpgradePlayerCapacity() {
    Invoke(GameEvents::OnPlayerUpgraded, PlayerUpgradeType::Capacity, false);
}

void DebugController::UpgradePlayerSpeed() {
    Invoke(GameEvents::OnPlayerUpgraded, PlayerUpgradeType::Speed, false);
}

void DebugController::UpgradeHrCapacity() {
    GameEvents::OnEmployeeUpgraded(EmployeeUpgradeType::Capacity, false);
}

void DebugController::UpgradeHrSpeed() {
    GameEvents::OnEmployeeUpgraded(EmployeeUpgradeType::Speed, false);
}

void DebugController::UpgradeHrAmount() {
    GameEvents::OnEmployeeUpgraded(EmployeeUpgradeType::Amount, false);
}

void DebugController::CompleteObjectives() {
    _objectiveController->CompleteAllObjectives();
}

void DebugController::ListFields(Fields& fields) {
    fields.Inject(_currencyManager);
    fields.Inject(_objectiveController);
    fields("debugPanelGo", debugPanelGo);
    // Fills in the table's buttons, which `OnCreate` dereferences, so the fields must be read
    // first. A new command needs an entry in the table and a button under its field name.
    for (Command& command : _commands) fields(command.field, command.button);
}

void DebugController::OnCreate() {
    // Hides the panel's node but does not return, so the buttons are wired in either case and must
    // be present even where the panel is off.
    if (!Remote::RemoteVariables::DebugUiEnabled) GetNode().SetActive(false);
    for (const Command& command : _commands) command.button->OnClick.Add(this, command.run);
}

}  // namespace Utilities
