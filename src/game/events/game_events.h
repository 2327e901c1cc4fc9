#pragma once

#include "framework/events/game_input_events.h"
#include "game/audio/audio_types.h"

namespace UnlockableSystem {
class PurchasableWorldObject;
}
namespace Units::EmployeeNpcs {
enum class EmployeeUpgradeType;
}

namespace GameEventSystem {

/// The hub through which the game's systems hear of each other. A component adds its handlers when it is
/// enabled and removes them when it is disabled. Payload elements in brackets may be left out.
struct GameEvents {
    /// CustomAudioType, [bool isOneShot], [float pitchMultiplier]
    static inline PayloadEvent OnPlayAudio;
    /// CustomMusicType
    static inline PayloadEvent OnChangeMusic;
    static inline PayloadEvent OnAudioOptionToggle;
    static inline PayloadEvent OnMusicOptionToggled;

    /// CollectableItem*
    static inline PayloadEvent OnCollectableCollected;
    /// CollectableItem*
    static inline PayloadEvent OnCollectableDismissed;

    /// int newAmount, [UiRect* where icons spawn]
    static inline PayloadEvent OnCurrencyUpdated;
    /// CurrencyType, float change, [UiRect* where icons spawn]
    static inline PayloadEvent OnUpdateCurrencyRequest;
    /// const std::vector<int>* amounts by CurrencyType
    static inline PayloadEvent OnAllCurrenciesUpdated;
    /// float value, StackArea* pile
    static inline PayloadEvent OnPlayerMoneyCollected;

    /// StackType, Shelf*
    static inline PayloadEvent OnStackableShelfUnlocked;
    /// StackType, Shelf*
    static inline PayloadEvent OnStackableShelfPurchased;
    static inline PayloadEvent OnStorageUnlocked;
    static inline PayloadEvent OnStoragePurchased;
    static inline engine::Event<> OnGarbageGenerated;

    /// The track, and whether the upgrade comes with feedback.
    static inline engine::Event<Units::EmployeeNpcs::EmployeeUpgradeType, bool> OnEmployeeUpgraded;
    static inline engine::Event<Units::EmployeeNpcs::EmployeeUpgradeType> OnEmployeeDowngraded;
    static inline engine::Event<int> OnEmployeeAmountUpdated;
    static inline engine::Event<float> OnEmployeeSpeedUpdated;
    static inline engine::Event<int> OnEmployeeCapacityUpdated;

    /// PlayerUpgradeType, bool withFeedback
    static inline PayloadEvent OnPlayerUpgraded;
    /// PlayerUpgradeType
    static inline PayloadEvent OnPlayerDowngraded;
    /// bool isActive
    static inline PayloadEvent OnPlayerUpdateHoverBoardStatus;
    static inline engine::Event<> OnPlayerMoveStart;
    static inline engine::Event<> OnPlayerStopped;
    static inline engine::Event<UnlockableSystem::PurchasableWorldObject*> OnPlayerExitFromInteractable;

    static inline engine::Event<> OnAnythingUnlocked;
    /// Whether the purchasable was loaded as bought.
    static inline engine::Event<bool> OnPurchasableInit;
};

struct CoreGameEvents {
    static inline PayloadEvent OnPlayerTriggerEnter;
    static inline PayloadEvent OnPlayerTriggerStay;
    static inline PayloadEvent OnPlayerTriggerExit;
};

}  // namespace GameEventSystem

using GameEventSystem::GameEvents;
