/*
 * Owns the player's states, starts with the idle one and gives them access to the player and the
 * animations. The input flag is only stored here, for others to set and read.
 */
#pragma once

#include "game/player/player_states.h"

namespace Units::Players {

class Player;
class PlayerAnimationsSO;

/// Whether the player stands or walks, and the gate through which the joystick's input passes.
class PlayerStateManager : public StateMachineSystem::BaseStateManager<PlayerStateManager> {
public:
    Players::Player& Player() const { return *_player; }
    const PlayerAnimationsSO& Animations() const { return *_animationsSo; }

    bool CanProcessInput() const { return _canProcessJoystickInput; }
    void SetCanProcessInput(bool canProcess) { _canProcessJoystickInput = canProcess; }
    bool IsIdleState() const { return CurrentState() == &IdleState; }

    void ListFields(Fields& fields) override;

    // The states are built before `_player` is set, so their constructors must not reach through
    // the context. IsIdleState compares addresses, so each state stays this one object.
    Players::IdleState IdleState{*this};
    Players::MovementState MovementState{*this};
    Players::OnHoldWaitState OnHoldWaitState{*this};

protected:
    void InitializeStates() override { _initialState = &IdleState; }

private:
    Players::Player* _player = nullptr;
    PlayerAnimationsSO* _animationsSo = nullptr;
    bool _canProcessJoystickInput = true;
};

}  // namespace Units::Players
