/*
 * Adds items to the player's carried stack and takes them out, with a sound on each change. An
 * added item hangs from the controller's stack parent, and the controller then moves it. Adding
 * and removing share one pitch and one timer, which the frame update counts down.
 */
#include "game/player/player_stack_area.h"

#include "game/events/game_events.h"
#include "game/player/player_stack_controller.h"
#include "game/products/jumping_item.h"

namespace Units::Players {

using ShopSystem::IStackable;

REGISTER_TYPE(PlayerStackAudioSO);
REGISTER_TYPE(PlayerStackArea);

void PlayerStackAudioSO::ListFields(Fields& fields) {
    fields("StackingMaxPitchMp", StackingMaxPitchMp);
    fields("PerStackPitchMp", PerStackPitchMp);
    fields("PitchResetInterval", PitchResetInterval);
}

void PlayerStackArea::AddStackableToStack(IStackable& stackable) {
    stackable.SetBoundStackArea(this);
    // A fresh plant may still be jumping onto its counter.
    ShopSystem::Rehang(stackable, _playerStackController->StackParent());
    ShopSystem::HandleStackingRotation(stackable, StackAreaData().IsOverrideStackableRotation,
                                       CalculateInitialLocalEuler(stackable.Transform()));
    PlayStackSound();
}

void PlayerStackArea::RemoveStackable(IStackable& stackable, bool isTransfer) {
    StackArea::RemoveStackable(stackable, isTransfer);
    PlayStackSound();
}

void PlayerStackArea::HandleStackRemovedExtraFeatures(IStackable& stackable) {
    // The item must still be in the list here, as its index tells which items lie above it. An
    // item that is not found gives the list's size, and nothing shifts.
    HandleShifting(std::ranges::find(Stackables(), &stackable) - Stackables().begin());
}

void PlayerStackArea::HandleShifting(std::size_t removedIndex) {
    if (StackAreaData().StackType != ShopSystem::StackType::Any) return;
    // With five items and index 1 removed, items 2, 3 and 4 shift.
    for (std::size_t above = removedIndex + 1; above < Stackables().size(); ++above)
        Stackables()[above]->ShiftAnimation(_lastStackOffsetData.y);
}

void PlayerStackArea::PlayStackSound() {
    // The sound plays before the pitch is raised, so a series starts at 1. With the default values
    // the next is 1.125, and the thirteenth reaches the limit of 2.5.
    Invoke(GameEvents::OnPlayAudio, AudioSystem::CustomAudioType::Stack, false, _currentPitchMultiplyAmount);
    HandlePitchMultiply();
}

void PlayerStackArea::HandlePitchMultiply() {
    _currentPitchMultiplyTimer = _stackAudioSO->PitchResetInterval;
    _currentPitchMultiplyAmount = std::min(_currentPitchMultiplyAmount + _stackAudioSO->PerStackPitchMp,
                                           _stackAudioSO->StackingMaxPitchMp);
}

void PlayerStackArea::HandlePitchMultiplyTimer() {
    // Each sound refills the timer, so the pitch falls back only after a full interval without
    // one.
    if (_currentPitchMultiplyTimer <= 0)
        _currentPitchMultiplyAmount = 1;
    else
        _currentPitchMultiplyTimer -= Time::Delta();
}

void PlayerStackArea::ListFields(Fields& fields) {
    StackArea::ListFields(fields);
    fields.Inject(_stackAudioSO);
    fields.Inject(_playerStackController);
}

}  // namespace Units::Players
