/*
 * Plays the animation of each player state and turns joystick input into movement. Idle gives way
 * to walking as soon as there is input, and walking returns to idle after one last short step.
 * Entering either state fires an event, on which the particles and the payment at a marker depend.
 */
#include "game/player/player_states.h"

#include "engine/animation/animation_player.h"
#include "engine/camera/camera.h"
#include "engine/navigation/nav_agent.h"
#include "framework/utilities/enumerable_extensions.h"
#include "framework/utilities/vector_extensions.h"
#include "game/events/game_events.h"
#include "game/player/player.h"
#include "game/player/player_animations_so.h"
#include "game/player/player_state_manager.h"

namespace Units::Players {

using TW::Kessit::Utilities::EnumerableExtensions::RandomItem;
using TW::Kessit::Utilities::VectorExtensions::AbsoluteGreaterThanZero;

namespace {

constexpr float kTurnSmoothTime = 0.064f;
/// The frame of the release still takes a step, away from the camera. A slow frame must not make a leap of
/// it.
constexpr float kLongestReleaseStep = 1 / 60.f;

float CameraYaw() {
    const Camera* camera = Camera::Main();
    // Without a main camera the yaw is 0, and the stick then works along the world's axes.
    return camera ? camera->GetNode().Euler().y : 0;
}

}  // namespace

void IdleState::EnterState() {
    const Player& player = _context.Player();
    const PlayerAnimationsSO& animations = _context.Animations();
    player.AnimationPlayer().Play(player.IsCarrying() ? animations.CarryingIdleAnimation
                                                      : RandomItem(animations.IdleAnimations));
    GameEvents::OnPlayerStopped();
}

void IdleState::UpdateState() {
    if (AbsoluteGreaterThanZero(_context.Player().GetMovementInput()))
        _context.SwitchState(_context.MovementState);
}

void MovementState::EnterState() {
    const Player& player = _context.Player();
    GameEvents::OnPlayerMoveStart();
    UpdateMixer();
    // Replaces the value that UpdateMixer has just taken from the agent, so each walk blends in
    // from 0.
    player.AnimationPlayer().SetMixerParameter(0);
    InitializeSpeed();
    player.Agent().SetEnabled(true);
}

void MovementState::UpdateState() {
    const Player& player = _context.Player();
    // Normalizing drops how far the stick is pushed: (0.3, 0.4) becomes (0.6, 0.8), and a light
    // push walks at full speed.
    const Vec2 stick = Normalized(player.GetMovementInput());
    const bool isHeld = AbsoluteGreaterThanZero(stick);
    const float deltaTime = isHeld ? Time::Delta() : std::min(Time::Delta(), kLongestReleaseStep);

    // With x as the first argument, up (0, 1) gives 0 degrees and right (1, 0) gives 90. A camera
    // yaw of 30 turns the latter into 120.
    const float targetAngle = std::atan2(stick.x, stick.y) * kDegreesPerRadian + CameraYaw();
    _smoothAngle = SmoothDampAngle(_smoothAngle, targetAngle, _refVelocity, kTurnSmoothTime, deltaTime);

    player.AnimationPlayer().SetMixerParameter(player.Agent().Speed());
    player.Agent().Move(FromYaw(targetAngle) * kForward * (player.GetMovementSpeed() * deltaTime));

    // On release the target angle is just the camera's yaw, so the rotation is left alone and the
    // player keeps facing the way they walked.
    if (isHeld)
        _context.Transform().SetRotation(FromYaw(_smoothAngle));
    else
        _context.SwitchState(_context.IdleState);
}

void MovementState::UpdateMixer() {
    const Player& player = _context.Player();
    const PlayerAnimationsSO& animations = _context.Animations();
    player.AnimationPlayer().Play(player.IsCarrying() ? *animations.HoldingMoveAnimationMixer
                                                      : *animations.MoveAnimationMixer);
    // Set again after Play, so that a change of mixer in mid-walk goes on at the agent's current
    // speed.
    player.AnimationPlayer().SetMixerParameter(player.Agent().Speed());
}

void MovementState::InitializeSpeed() {
    const Player& player = _context.Player();
    player.Agent().SetSpeed(player.GetMovementSpeed());
}

void MovementState::UpdateSpeedChanges() {
    const Player& player = _context.Player();
    // A lower player speed is not taken over here but at the next EnterState.
    if (player.Agent().Speed() < player.GetMovementSpeed()) InitializeSpeed();
}

// This state has no update of its own, so the switch out of it must come from elsewhere.
void OnHoldWaitState::EnterState() {
    _context.Player().AnimationPlayer().Play(_context.Animations().HoldAnimation);
}

}  // namespace Units::Players
