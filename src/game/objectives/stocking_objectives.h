#pragma once

#include "game/objectives/guided.h"

namespace ShopSystem {
class ShelfStackController;
}
namespace Units::CustomerNpcs {
class CustomerController;
}
namespace Units::Players {
class PlayerStackController;
}

namespace ObjectiveSystem {

/// Ends when a hand-over leaves the player carrying something.
class PickUpObjective : public ShowObjective {
public:
    void StartObjective() override;
    void ProgressObjective() override;
    void EndObjective() override;

    void ListFields(Fields& fields) override;

private:
    Units::Players::PlayerStackController* _playerStackController = nullptr;
};

/// Ends when a hand-over leaves a plant on its shelf, and then opens the store to customers.
class PutDownObjective : public ShowObjective {
public:
    void StartObjective() override;
    void ProgressObjective() override;
    void EndObjective() override;
    void RestoreFinished() override;

    void ListFields(Fields& fields) override;

private:
    Task StartCustomerSequence();

    ShopSystem::ShelfStackController* _shelfStackController = nullptr;
    Units::CustomerNpcs::CustomerController* _customerController = nullptr;
};

}  // namespace ObjectiveSystem
