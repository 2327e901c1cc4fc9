#pragma once

#include "framework/state_machine/state_machine.h"

namespace Units::Players {

class PlayerStateManager;

using PlayerState = StateMachineSystem::BaseState<PlayerStateManager>;

class IdleState : public PlayerState {
public:
    using PlayerState::PlayerState;

    void EnterState() override;
    void UpdateState() override;
};

/// Walks at once where the stick points, as the camera sees it, and turns that way smoothly.
class MovementState : public PlayerState {
public:
    using PlayerState::PlayerState;

    void EnterState() override;
    void UpdateState() override;

    /// Plays the walk that fits what the player carries.
    void UpdateMixer();
    void InitializeSpeed();
    /// Raises the agent's speed to the player's.
    void UpdateSpeedChanges();
    void CheckSpeedChanges() { UpdateSpeedChanges(); }

private:
    float _smoothAngle = 0;
    float _refVelocity = 0;
};

class OnHoldWaitState : public PlayerState {
public:
    using PlayerState::PlayerState;

    void EnterState() override;
};

}  // namespace Units::Players
