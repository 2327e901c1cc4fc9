#pragma once

#include "game/stacks/stack_area.h"

namespace Units::Players {

class PlayerStackController;

/// How the stacking sound rises while items follow each other.
class PlayerStackAudioSO : public DataAsset {
public:
    void ListFields(Fields& fields) override;

    float StackingMaxPitchMp = 2.5f;
    float PerStackPitchMp = 0.125f;
    float PitchResetInterval = 1;
};

/// The player's carried items. They do not jump into slots: the controller's follow chain draws them in.
class PlayerStackArea : public ShopSystem::StackArea {
public:
    void RemoveStackable(ShopSystem::IStackable& stackable, bool isTransfer) override;

    void ListFields(Fields& fields) override;
    void OnFrame() override { HandlePitchMultiplyTimer(); }

protected:
    void AddStackableToStack(ShopSystem::IStackable& stackable) override;
    void HandleStackRemovedExtraFeatures(ShopSystem::IStackable& stackable) override;

private:
    void HandleShifting(std::size_t removedIndex);
    void PlayStackSound();
    void HandlePitchMultiply();
    void HandlePitchMultiplyTimer();

    PlayerStackAudioSO* _stackAudioSO = nullptr;
    PlayerStackController* _playerStackController = nullptr;
    float _currentPitchMultiplyAmount = 1;
    float _currentPitchMultiplyTimer = 0;
};

}  // namespace Units::Players
