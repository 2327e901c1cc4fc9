/*
 * Writes the records that a played game would have left, through the game's own save classes and
 * preference keys. `SaveFullStore` is put together from the smaller helpers, and the area ids come
 * from the store's scene file.
 */
#include "playtest/prepared_save.h"

#include "game/money/currency_save_data.h"
#include "game/office/employee_upgrades_controller.h"
#include "game/office/player_upgrades_controller.h"
#include "game/unlocking/purchasable_world_object.h"
#include "playtest/store_content.h"

namespace playtest {

void SaveMoney(int amount) {
    CurrencySystem::CurrencySaveData().SetCurrency(CurrencySystem::CurrencyType::Money, amount);
    Service<Preferences>().SetInt("Initial Money", amount);
}

void SaveUpgrades(const UpgradeLevels& levels) {
    Units::Players::PlayerUpgradesSaveData player;
    player.SetSpeedUpgradeCount(levels.playerSpeed);
    player.SetCapacityUpgradeCount(levels.playerCapacity);

    Units::EmployeeNpcs::HrUpgradesSavaData staff;
    staff.SetLevel(Units::EmployeeNpcs::EmployeeUpgradeType::Amount, levels.employees);
    staff.SetSpeedUpgradeCount(levels.employeeSpeed);
    staff.SetCapacityUpgradeCount(levels.employeeCapacity);
}

void SaveAsBought(const std::vector<std::string>& areaIds) {
    // Each record is a temporary, gone after `Purchase`, so what counts is what it stores. An
    // empty list changes nothing.
    for (const std::string& id : areaIds)
        UnlockableSystem::PurchasableWorldObjectSaveData(UnlockableSystem::PriceData(), {id}).Purchase();
}

void SaveTutorialDone() {
    SaveAsBought(TutorialAreaIds());
    Service<Preferences>().SetInt("AllObjectivesDone", 1);
    Service<Preferences>().SetInt("CustomerTutorialDone", 1);
}

void SaveGarbageObjectivesDone() {
    Service<Preferences>().SetInt("SideObjectiveStarted", 1);
    Service<Preferences>().SetInt("AllThrowObjectivesDone", 1);
}

void SaveFullStore() {
    // Meant to lie beyond a track's end; loading brings it down to the last level.
    constexpr int kLast = 1000;
    SaveTutorialDone();
    SaveGarbageObjectivesDone();
    // The tutorial's areas are in this list too, so they are bought a second time.
    SaveAsBought(AllAreaIds());
    SaveUpgrades({kLast, kLast, kLast, kLast, kLast});
}

}  // namespace playtest
