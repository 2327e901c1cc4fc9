/*
 * Declares the installer that gathers the store's long-lived objects and offers them in two ways.
 * `InstallBindings` hands all of them to the container, while the public accessors give five of
 * the controllers directly to code that holds the installer. Since only pointers are kept, the
 * many types are just forward declared, and a change in one of their headers does not reach the
 * users of this one.
 */
#pragma once

#include "framework/prelude.h"

// This class lives in the global namespace, so its declaration has to stay out of the blocks
// below. Declared inside `DI`, the name would mean a different class.
class VariableJoystick;

namespace AudioSystem {
class AudioSystemController;
}
namespace CameraSystem {
class CameraController;
}
namespace CollectableSystem {
class CollectablesManager;
}
namespace CurrencySystem {
class CurrencyManager;
class CurrencyUiController;
}  // namespace CurrencySystem
namespace InputSystem {
class InputView;
}
namespace Settings::UI {
class SettingsPopUpUiController;
}
namespace ShopSystem {
class CheckoutController;
class ShelvesController;
class StorageController;
class VipShelvesController;
}  // namespace ShopSystem
namespace ShopSystem::Office {
class HrUpgradesUiController;
class PlayerUpgradesUiController;
}  // namespace ShopSystem::Office
namespace Units::CustomerNpcs {
class CustomerController;
}
namespace Units::EmployeeNpcs {
class EmployeeController;
class EmployeeUpgradesController;
}  // namespace Units::EmployeeNpcs
namespace Units::Players {
class Player;
class PlayerInteractor;
class PlayerStackController;
class PlayerStateManager;
class PlayerUpgradesController;
}  // namespace Units::Players
namespace Units::VipCustomerNpcs {
class VipCustomerController;
}
namespace UnlockableSystem {
class PurchasableController;
}

namespace DI {

/// Hands out the store's input, its units, its controllers and its interface.
class GameMonoInstaller : public Installer {
public:
    // These accessors are named after the classes they return, and so hide those names within this
    // class. That is why the types are qualified here and in the fields below. They give the bare
    // pointer, which is null until `ListFields` has been given a value.
    ShopSystem::VipShelvesController* VipShelvesController() const { return vipShelvesController; }
    ShopSystem::ShelvesController* ShelvesController() const { return shelvesController; }
    ShopSystem::CheckoutController* CheckoutController() const { return checkoutController; }
    Units::CustomerNpcs::CustomerController* CustomerController() const { return customerController; }
    Units::VipCustomerNpcs::VipCustomerController* VipCustomerController() const {
        return vipCustomerController;
    }

    void InstallBindings(Container& container) override;
    void ListFields(Fields& fields) override;

private:
    // The steps of `InstallBindings`, one for each block of fields below and in the same order. A
    // new field belongs in the block whose step binds it.
    void InstallInputBindings(Container& container);
    void InstallUnitBindings(Container& container);
    void InstallControllerBindings(Container& container);
    void InstallUiBindings(Container& container);

    // None of the pointers from here on is owned: the class neither makes nor deletes what they
    // point to. The null default only lasts until `ListFields` has been given the values, and the
    // binding steps dereference them without a test.
    InputSystem::InputView* inputView = nullptr;
    VariableJoystick* variableJoystick = nullptr;

    Units::Players::Player* player = nullptr;
    Units::Players::PlayerStateManager* playerStateManager = nullptr;
    Units::Players::PlayerUpgradesController* playerUpgradesController = nullptr;
    Units::Players::PlayerInteractor* playerInteractor = nullptr;
    Units::Players::PlayerStackController* playerStackController = nullptr;
    Units::EmployeeNpcs::EmployeeUpgradesController* employeeUpgradesController = nullptr;
    Units::EmployeeNpcs::EmployeeController* employeeController = nullptr;

    // The leading underscore is also in the name that `ListFields` gives, so renaming the member
    // alone would leave the two apart.
    ShopSystem::StorageController* _storageController = nullptr;
    ShopSystem::ShelvesController* shelvesController = nullptr;
    ShopSystem::VipShelvesController* vipShelvesController = nullptr;
    Units::CustomerNpcs::CustomerController* customerController = nullptr;
    Units::VipCustomerNpcs::VipCustomerController* vipCustomerController = nullptr;
    ShopSystem::CheckoutController* checkoutController = nullptr;
    CollectableSystem::CollectablesManager* collectablesController = nullptr;
    // Has no accessor, like the five fields around it from `collectablesController` to
    // `audioSystemController`, so it is reached through the container.
    UnlockableSystem::PurchasableController* purchasableController = nullptr;
    CameraSystem::CameraController* cameraController = nullptr;
    CurrencySystem::CurrencyManager* currencyManager = nullptr;
    AudioSystem::AudioSystemController* audioSystemController = nullptr;

    ShopSystem::Office::PlayerUpgradesUiController* playerUpgradesUiController = nullptr;
    ShopSystem::Office::HrUpgradesUiController* hrUpgradesUiController = nullptr;
    CurrencySystem::CurrencyUiController* currencyUiController = nullptr;
    Settings::UI::SettingsPopUpUiController* settingsPopUpUiController = nullptr;
};

}  // namespace DI
