/*
 * Builds the shop scene on top of the stock room and gives tests two ways to move the player. The
 * constructor opens the scene, whose Services node carries the installer that binds the scene's
 * components into the container. StandAt then skips the walk by warping, while Steer goes through
 * the real joystick with a finger. Both let frames pass before they return, so game state has
 * moved on after either call.
 */
#include "shop_floor.h"

#include "engine/navigation/nav_agent.h"
#include "game/customers/customer_controller.h"
#include "game/joystick/variable_joystick.h"
#include "game/money/currency_manager.h"
#include "game/office/player_upgrades_controller.h"
#include "game/office/player_upgrades_ui_controller.h"
#include "game/player/player_interactor.h"
#include "game/player/player_state_manager.h"
#include "game/player/player_trigger.h"
#include "game/shelves/shelves_controller.h"
#include "game/staff/employee_npc.h"
#include "game/storage/storage_controller.h"

namespace support {
namespace {

using namespace Units::Players;

// Binds components that already stand in the scene instead of making them, so each type listed
// here needs a node in the scene text or in one of its templates.
struct ShopFloorInstaller : Installer {
    void InstallBindings(Container& container) override {
        BindFromScene<Player, PlayerStateManager, PlayerInteractor, PlayerStackController,
                      PlayerUpgradesController, VariableJoystick, CurrencySystem::CurrencyManager,
                      ShopSystem::StorageController, ShopSystem::ShelvesController,
                      Units::EmployeeNpcs::EmployeeFactory>(container);
        // Asked for, but with no part to play here.
        container.Make<ShopSystem::Office::PlayerUpgradesUiController>();
        container.Make<Units::CustomerNpcs::CustomerController>();
    }

    // Binds the first component found of each type, in the order listed. at(0) throws when the
    // scene has none, so a node left out shows up while the scene loads and not later in a test.
    template <class... Types>
    static void BindFromScene(Container& container) {
        (container.Bind(*Scene::Current().FindAll<Types>(true).at(0)), ...);
    }
};
// The scene text below lists the installer by name among the components of Services.
REGISTER_TYPE(ShopFloorInstaller);

}  // namespace

ShopFloor::ShopFloor(int framesPerSecond) : StockRoom(framesPerSecond) {
    // These are nodes to be set among the stock room's own, hence the comma at the end. Paths such
    // as /Shelf and /Bin lead to nodes that the stock room supplies, while "." is the node itself
    // and a bare name is a child.
    Open(R"(
        {"name": "Services", "components": {
            "SaveDataInstaller": {}, "ScriptableDataInstaller": {}, "ShopFloorInstaller": {},
            "CurrencyManager": {}, "PlayerUpgradesController": {}, "ShelvesController": {},
            "StorageController": {"_storageData": "SO/Storage/Storage Data", "_productCounters": ["/Counter"]},
            "NavFloor": {"size": [60, 1, 60]}}},
        {"name": "Camera", "position": [0, 20, -17], "rotation": [50, 0, 0], "components": {"Camera": {}}},
        {"name": "Employees", "template": "factories/employees"},
        {"template": "ui/joystick"},
        {"template": "player", "components": {"PlayerPurchaseController": null}},
        {"name": "Counter", "position": [0, 0, -5], "children": [{"name": "Model"}], "components": {
            "BoxTrigger": {}, "GeneralStackArea": {"_stackAreaData": "SO/Stack/Areas/Cactus Counter"},
            "StorageShelf": {"StackArea": ".", "_modelContent": "Model", "_stackCreationPoint": "Model",
                             "_mainCollider": "."},
            "StorageInteractable": {"attachedStorageShelf": "."}}},
        {"name": "ShelfFront", "position": [5, 0, 0],
         "children": [{"name": "Outline", "components": {"SpriteRenderer": {"sprite": "stand_outline", "size": [2, 4]}}}],
         "components": {
            "BoxTrigger": {}, "Shelf": {"_stackArea": "/Shelf", "meshTransform": "."},
            "ShelfInteractable": {"shelf": ".", "shelfStackController": "/Shelf", "spriteTransform": "Outline"}}},
        {"name": "BinFront", "position": [-5, 0, 0], "children": [{"name": "Lid"}], "components": {
            "BoxTrigger": {}, "TrashBin": {"_removeTargetPoint": ".", "_modelParent": ".", "lidTransform": "Lid"},
            "TrashInteractable": {"shelfStackController": "/Bin", "trashBin": "."}}},)");
    // Comes after Open, because the player's stack area exists only once the scene does. Tests
    // count on 4, for instance to see the full marker.
    Carried().SetCapacity(4);
}

void ShopFloor::StandAt(Vec3 place, double seconds) {
    // Takes the offset away first, so that position plus offset lands on the place. With an offset
    // of (0, 0, 1), a place of (5, 0, 0) warps him to (5, 0, -1).
    Player().Agent().Warp(place - Player().GetNode().Require<PlayerTrigger>().ShownOffset());
    Run(seconds);
}

void ShopFloor::Steer(Vec2 direction) {
    const Vec2 middle = screen.size / 2.f;
    // The press gets a frame of its own before the drag, so the joystick meets them as two
    // separate events. The finger stays down on return, and the player walks until it is released.
    finger.Press(middle);
    Step();
    finger.DragTo(middle + direction * 100.f);
    Step();
}

}  // namespace support
