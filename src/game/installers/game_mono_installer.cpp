/*
 * Binds the store's single objects in four groups: input, units, controllers and interface. Nearly
 * all of them exist beforehand and arrive as pointers through `ListFields`, which therefore has to
 * come before `InstallBindings`. The exceptions are the input model and the input controller,
 * which the container makes here. Each object passes through three places, namely its field in the
 * header, its line in `ListFields` and its `Bind`, and these have to be kept in step.
 */
#include "game/installers/game_mono_installer.h"

#include "framework/input/input_controller.h"
#include "framework/input/input_view.h"
#include "game/audio/audio_system_controller.h"
#include "game/camera/camera_controller.h"
#include "game/checkout/checkout_controller.h"
#include "game/collectables/collectables_manager.h"
#include "game/customers/customer_controller.h"
#include "game/installers/data_installers.h"
#include "game/joystick/variable_joystick.h"
#include "game/money/currency_manager.h"
#include "game/money/currency_ui_controller.h"
#include "game/office/employee_upgrades_controller.h"
#include "game/office/hr_upgrades_ui_controller.h"
#include "game/office/player_upgrades_controller.h"
#include "game/office/player_upgrades_ui_controller.h"
#include "game/player/player.h"
#include "game/player/player_interactor.h"
#include "game/player/player_stack_controller.h"
#include "game/player/player_state_manager.h"
#include "game/settings/settings_pop_up_ui_controller.h"
#include "game/shelves/shelves_controller.h"
#include "game/staff/employee_controller.h"
#include "game/storage/storage_controller.h"
#include "game/unlocking/purchasable_world_object.h"
#include "game/vip/vip_shelves_controller.h"
#include "game/vip_customers/vip_customer_controller.h"

namespace DI {

REGISTER_TYPE(GameMonoInstaller);

// The groups do not use each other's results: each reads the fields alone, and the input group
// also loads its own asset.
void GameMonoInstaller::InstallBindings(Container& container) {
    InstallInputBindings(container);
    InstallUnitBindings(container);
    InstallControllerBindings(container);
    InstallUiBindings(container);
}

void GameMonoInstaller::InstallInputBindings(Container& container) {
    using namespace InputSystem;
    // Loaded and not resolved, so that the order of the installers does not matter.
    auto& model = container.Make<InputModel>(LoadAsset<InputDataSO>(kInputDataPath));
    // Takes the model made just above, so these two steps cannot change places.
    container.Make<InputController>(model);
    // The view and the joystick come in as fields, so they are bound as they are and not made.
    container.Bind(*inputView);
    container.Bind(*variableJoystick);
}

// Covers the player and the staff. The customers' controllers are bound with the other controllers
// below.
void GameMonoInstaller::InstallUnitBindings(Container& container) {
    container.Bind(*player);
    container.Bind(*playerStateManager);
    container.Bind(*playerUpgradesController);
    container.Bind(*playerInteractor);
    container.Bind(*playerStackController);
    container.Bind(*employeeUpgradesController);
    container.Bind(*employeeController);
}

// A controller that has a field and a line here, but none in `ListFields`, would still be null
// when it is dereferenced.
void GameMonoInstaller::InstallControllerBindings(Container& container) {
    container.Bind(*_storageController);
    container.Bind(*shelvesController);
    container.Bind(*vipShelvesController);
    container.Bind(*customerController);
    container.Bind(*vipCustomerController);
    container.Bind(*checkoutController);
    // The field is called a controller, but its type is `CollectablesManager`.
    container.Bind(*collectablesController);
    container.Bind(*purchasableController);
    container.Bind(*cameraController);
    container.Bind(*currencyManager);
    container.Bind(*audioSystemController);
}

// Binds the interface controllers for the upgrades, the currency and the settings. The input view
// is not among them, as it belongs to the input group.
void GameMonoInstaller::InstallUiBindings(Container& container) {
    container.Bind(*playerUpgradesUiController);
    container.Bind(*hrUpgradesUiController);
    container.Bind(*currencyUiController);
    container.Bind(*settingsPopUpUiController);
}

// Takes in the twenty-four pointers, in the same four groups and the same order as the bindings.
// The two input objects that the container makes have no line, since no field holds them.
void GameMonoInstaller::ListFields(Fields& fields) {
    fields("inputView", inputView);
    fields("variableJoystick", variableJoystick);

    fields("player", player);
    fields("playerStateManager", playerStateManager);
    fields("playerUpgradesController", playerUpgradesController);
    fields("playerInteractor", playerInteractor);
    fields("playerStackController", playerStackController);
    fields("employeeUpgradesController", employeeUpgradesController);
    fields("employeeController", employeeController);

    // The listed name has the member's leading underscore, unlike its neighbours, so whatever
    // supplies the value has to spell it the same way.
    fields("_storageController", _storageController);
    fields("shelvesController", shelvesController);
    fields("vipShelvesController", vipShelvesController);
    fields("customerController", customerController);
    fields("vipCustomerController", vipCustomerController);
    fields("checkoutController", checkoutController);
    fields("collectablesController", collectablesController);
    fields("purchasableController", purchasableController);
    fields("cameraController", cameraController);
    fields("currencyManager", currencyManager);
    fields("audioSystemController", audioSystemController);

    fields("playerUpgradesUiController", playerUpgradesUiController);
    fields("hrUpgradesUiController", hrUpgradesUiController);
    fields("currencyUiController", currencyUiController);
    fields("settingsPopUpUiController", settingsPopUpUiController);
}

}  // namespace DI
