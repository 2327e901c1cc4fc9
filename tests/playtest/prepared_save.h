#pragma once

#include <string>
#include <vector>

// These write a saved game into the current world, through the game's own records. Call them before
// `StoreWorld::Boot`.
namespace playtest {

/// A level beyond a track's last one loads as the last.
struct UpgradeLevels {
    int playerSpeed = 0;
    int playerCapacity = 0;
    int employees = 0;
    int employeeSpeed = 0;
    int employeeCapacity = 0;
};

/// In place of the start money.
void SaveMoney(int amount);
void SaveUpgrades(const UpgradeLevels& levels);
void SaveAsBought(const std::vector<std::string>& areaIds);

/// Its areas are bought and customers come, but nobody has been hired.
void SaveTutorialDone();
void SaveGarbageObjectivesDone();
/// Both chains are done, every area is bought, and every upgrade is at its last level.
void SaveFullStore();

}  // namespace playtest
