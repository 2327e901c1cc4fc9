/*
 * Joins the player's movement figures, input and carrying state to the components that use them,
 * and hands out the starting money once. Speed and input are fetched at each call, so nothing here
 * needs refreshing after an upgrade.
 */
#include "game/player/player.h"

#include "engine/animation/animation_player.h"
#include "engine/navigation/nav_agent.h"
#include "engine/storage/preferences.h"
#include "framework/events/game_input_events.h"
#include "game/joystick/variable_joystick.h"
#include "game/money/currency_manager.h"
#include "game/office/player_upgrades_controller.h"
#include "game/player/player_interactor.h"
#include "game/player/player_state_manager.h"
#include "game/remote/remote_variables.h"

namespace Units::Players {

REGISTER_TYPE(Player);

namespace {

// Its presence in the preferences marks the money as given; under another key, existing players
// would be paid again.
constexpr auto kStartMoneyKey = "Initial Money";

}  // namespace

float Player::GetMovementSpeed() const {
    return _upgradesController->CurrentSpeedValue();
}

float Player::FastestSpeed() const {
    // The fastest table value, which leaves the hover board out. `std::ranges::max` needs at least
    // one entry, and the check in `PlayerUpgradesSO::ListFields` sees to that.
    return std::ranges::max(_upgradesController->UpgradesData().DataHolder.SpeedList);
}

Vec2 Player::GetMovementInput() const {
    return _playerStateManager->CanProcessInput() ? _joystick->Direction() : Vec2(0);
}

void Player::DisableInput() {
    _playerStateManager->SetCanProcessInput(false);
}

void Player::EnableInput() {
    _playerStateManager->SetCanProcessInput(true);
}

void Player::SetIsCarrying(bool isCarrying) {
    _isCarrying = isCarrying;
    MovementState& movement = _playerStateManager->MovementState;
    // The mixer is updated only while the movement state is the current one; otherwise just the
    // flag changes.
    if (_playerStateManager->CurrentState() == &movement) movement.UpdateMixer();
}

void Player::ForceJoystickUp(Payload) {
    _joystick->ForceInputUp();
}

void Player::ListFields(Fields& fields) {
    fields("AnimationPlayer", _animationPlayer);
    fields.Inject(_upgradesController);
    fields.Inject(_playerStateManager);
    fields.Inject(_playerInteractor);
    fields.Inject(_currencyManager);
    fields.Inject(_joystick);
}

void Player::OnCreate() {
    _agent = &GetNode().Require<NavAgent>();
}

void Player::OnEnable() {
    GameInputEvents::OnForceJoystickUp.Add(this, &Player::ForceJoystickUp);
}

void Player::OnFirstFrame() {
    auto& preferences = Service<Preferences>();
    if (preferences.HasKey(kStartMoneyKey)) return;
    const int amount = Remote::RemoteVariables::StartMoney;
    _currencyManager->UpdateCurrency(CurrencySystem::CurrencyType::Money, amount);
    // Written even when the amount is 0, so a later change of `StartMoney` gives nothing to a
    // player who already has the key.
    preferences.SetInt(kStartMoneyKey, amount);
}

void Player::OnDisable() {
    GameInputEvents::OnForceJoystickUp.RemoveAll(this);
}

}  // namespace Units::Players
