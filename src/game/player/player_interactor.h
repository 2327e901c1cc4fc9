#pragma once

#include "game/interaction/interactor.h"

namespace Units::Players {

class Player;
class PlayerStackController;

/// The player's trigger, by which fixtures know the player and reach the carried stack.
class PlayerInteractor : public InteractableSystem::Interactor {
public:
    Players::PlayerStackController& PlayerStackController() const { return *_playerStackController; }
    Players::Player& Player() const { return *_player; }

    void ListFields(Fields& fields) override;

private:
    Players::PlayerStackController* _playerStackController = nullptr;
    Players::Player* _player = nullptr;
};

}  // namespace Units::Players
