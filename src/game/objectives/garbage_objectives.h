#pragma once

#include "game/objectives/side_objective.h"

namespace ShopSystem {
class ShelfStackController;
class VipShelf;
class VipShelfStackController;
}  // namespace ShopSystem
namespace Units::Players {
class PlayerStackController;
}

namespace ObjectiveSystem {

/// Starts itself with the store's first garbage, and ends when a hand-over leaves the player carrying some.
class PickUpGarbageObjective : public SideShowObjective {
public:
    void StartObjective() override;
    void ProgressObjective() override;
    void EndObjective() override;

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGarbageGenerated();

    Units::Players::PlayerStackController* _playerStackController = nullptr;
    ShopSystem::VipShelf* vipShelf = nullptr;
    ShopSystem::VipShelfStackController* vipShelfStackController = nullptr;
};

/// Ends with the player's next visit to the trash bin.
class PutDownGarbageObjective : public SideShowObjective {
public:
    void StartObjective() override;
    void ProgressObjective() override { EndObjective(); }
    void EndObjective() override;

    void ListFields(Fields& fields) override;

private:
    ShopSystem::ShelfStackController* _shelfStackController = nullptr;
};

}  // namespace ObjectiveSystem
