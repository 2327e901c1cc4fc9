#pragma once

#include "framework/events/payload.h"
#include "framework/prelude.h"

class VariableJoystick;

namespace engine {
class AnimationPlayer;
class NavAgent;
}  // namespace engine
namespace CurrencySystem {
class CurrencyManager;
}

namespace Units::Players {

class PlayerInteractor;
class PlayerStateManager;
class PlayerUpgradesController;

/// The avatar that the joystick steers.
class Player : public Component {
public:
    engine::AnimationPlayer& AnimationPlayer() const { return *_animationPlayer; }
    NavAgent& Agent() const { return *_agent; }
    VariableJoystick& Joystick() const { return *_joystick; }
    PlayerInteractor& Interactor() const { return *_playerInteractor; }
    Players::PlayerStateManager& PlayerStateManager() const { return *_playerStateManager; }

    float GetMovementSpeed() const;
    /// The speed of the last upgrade.
    float FastestSpeed() const;
    /// Zero while input is disabled.
    Vec2 GetMovementInput() const;
    void DisableInput();
    void EnableInput();

    bool IsCarrying() const { return _isCarrying; }
    /// A walk changes at once, a standing pose at the next stop.
    void SetIsCarrying(bool isCarrying);

    void ListFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void ForceJoystickUp(Payload);

    engine::AnimationPlayer* _animationPlayer = nullptr;
    PlayerUpgradesController* _upgradesController = nullptr;
    Players::PlayerStateManager* _playerStateManager = nullptr;
    PlayerInteractor* _playerInteractor = nullptr;
    CurrencySystem::CurrencyManager* _currencyManager = nullptr;
    VariableJoystick* _joystick = nullptr;
    NavAgent* _agent = nullptr;
    bool _isCarrying = false;
};

}  // namespace Units::Players
