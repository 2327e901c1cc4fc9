/*
 * Sets up the small shop that walking, staff and VIP tests share, and offers helpers to stock its
 * shelves and wait for events. The constructor fills the product tables, loads the scene and runs
 * one frame, in that order. The installer binds the controllers it finds in the scene and creates
 * the few that the scene does not supply.
 */
#include "small_shop.h"

#include "game/camera/camera_controller.h"
#include "game/checkout/checkout_controller.h"
#include "game/collectables/collectables_manager.h"
#include "game/customers/customer_controller.h"
#include "game/joystick/variable_joystick.h"
#include "game/money/currency_manager.h"
#include "game/office/employee_upgrades_controller.h"
#include "game/office/hr_upgrades_ui_controller.h"
#include "game/office/player_upgrades_controller.h"
#include "game/office/player_upgrades_ui_controller.h"
#include "game/player/player.h"
#include "game/player/player_interactor.h"
#include "game/player/player_stack_controller.h"
#include "game/player/player_state_manager.h"
#include "game/products/product.h"
#include "game/remote/products_remote_data.h"
#include "game/shelves/shelves_controller.h"
#include "game/staff/employee_controller.h"
#include "game/storage/storage_controller.h"
#include "game/vip/vip_shelves_controller.h"
#include "game/vip_customers/vip_customer_controller.h"

namespace support {

using namespace ShopSystem;

namespace {

struct SmallShopInstaller : Installer {
    // The fold expression binds the types one by one in the order listed. The result of each
    // search is dereferenced at once, so the scene must hold an instance of each type.
    template <class... Types>
    static void BindFromScene(Container& container) {
        (container.Bind(*Scene::Current().Root().GetInChildren<Types>(true)), ...);
    }

    void InstallBindings(Container& container) override {
        using namespace Units::EmployeeNpcs;
        using namespace Units::Players;
        BindFromScene<Player, PlayerStateManager, PlayerInteractor, PlayerStackController, VariableJoystick,
                      PlayerUpgradesController, EmployeeUpgradesController, EmployeeController,
                      Units::CustomerNpcs::CustomerController, Units::VipCustomerNpcs::VipCustomerController,
                      ShelvesController, VipShelvesController, CheckoutController, StorageController,
                      CurrencySystem::CurrencyManager, CollectableSystem::CollectablesManager>(container);
        // The upgrade controllers ask for these, but nothing here gives them cause to use them.
        container.Make<CameraSystem::CameraController>();
        container.Make<Office::PlayerUpgradesUiController>();
        container.Make<Office::HrUpgradesUiController>();
    }
};
REGISTER_TYPE(SmallShopInstaller);

}  // namespace

SmallShop::SmallShop(int framesPerSecond) : TestWorld(framesPerSecond) {
    // The tables are set before the scene loads, so its objects find them ready. Each assignment
    // replaces the whole table, so nothing carries over from an earlier shop.
    Remote::ProductsRemoteData::TypeToProductData = {{StackType::WideLeaf, {10, 3}}};
    Remote::ProductsRemoteData::TypeToUpgradedProductData = {{StackType::WideLeaf, {50, 2}}};
    Scene::Current().Load("small_shop");
    Step();
}

void SmallShop::Stock(std::string_view shelf, int count) {
    // The name serves twice: for the stack area that receives the plants and for the node handed
    // over with them.
    At<ProductFactory>("Products").Stock(At<Shelf>(shelf).StackArea(), count, NodeAt(shelf));
}

double SmallShop::TimeUntil(const std::function<bool()>& condition, double seconds) {
    const double start = Time::Now();
    // A wait that runs out is recorded as a failure but does not end the test. The time that
    // passed is still returned, so callers that go on in a loop have to check for failure
    // themselves.
    EXPECT_TRUE(RunUntil(condition, seconds)) << "still waiting " << seconds << " s after " << start;
    return Time::Now() - start;
}

}  // namespace support
