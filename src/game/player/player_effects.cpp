/*
 * Starts the dust and footprint particles when the player begins to walk and stops them when the
 * player stops, driven by two game events.
 */
#include "game/player/player_effects.h"

#include "engine/particles/particle_system.h"
#include "game/events/game_events.h"

namespace Units::Players {

REGISTER_TYPE(PlayerEffects);

void PlayerEffects::Play() {
    walkDustPs->Play();
    footPrintPs->Play();
}

void PlayerEffects::Stop() {
    walkDustPs->Stop();
    footPrintPs->Stop();
}

void PlayerEffects::ListFields(Fields& fields) {
    fields("walkDustPs", walkDustPs);
    fields("footPrintPs", footPrintPs);
}

void PlayerEffects::OnEnable() {
    GameEvents::OnPlayerMoveStart.Add(this, &PlayerEffects::Play);
    GameEvents::OnPlayerStopped.Add(this, &PlayerEffects::Stop);
}

// Mirrors the adds in OnEnable, so a disabled component no longer reacts to the events.
void PlayerEffects::OnDisable() {
    GameEvents::OnPlayerMoveStart.RemoveAll(this);
    GameEvents::OnPlayerStopped.RemoveAll(this);
}

}  // namespace Units::Players
