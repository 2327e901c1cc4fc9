/*
 * Fills the container with the data that other objects ask for. The save records are made by the
 * container itself, while the assets are loaded by path and then bound.
 */
#include "game/installers/data_installers.h"

#include "framework/input/input_model.h"
#include "game/audio/audio_system_data_so.h"
#include "game/audio/audio_system_save_data.h"
#include "game/money/currency_save_data.h"
#include "game/office/employee_upgrades_controller.h"
#include "game/office/player_upgrades_controller.h"
#include "game/player/player_animations_so.h"
#include "game/player/player_stack_area.h"
#include "game/utilities/gameplay_animation_so.h"

namespace DI {

using namespace Units::EmployeeNpcs;
using namespace Units::Players;

REGISTER_TYPE(SaveDataInstaller);
REGISTER_TYPE(ScriptableDataInstaller);

void SaveDataInstaller::InstallBindings(Container& container) {
    container.Make<CurrencySystem::CurrencySaveData>();
    container.Make<PlayerUpgradesSaveData>();
    container.Make<HrUpgradesSavaData>();
    container.Make<AudioSystem::AudioSystemSaveData>();
}

void ScriptableDataInstaller::InstallBindings(Container& container) {
    // This path is a shared constant because `GameMonoInstaller` loads the same asset for its
    // `InputModel`. Both have to name one asset, or the model would work from other data than the
    // components that get it injected.
    container.Bind(LoadAsset<InputSystem::InputDataSO>(kInputDataPath));
    // The paths from here on are plain strings that the compiler cannot check, so an asset that is
    // moved or renamed needs its path changed here too.
    container.Bind(LoadAsset<PlayerAnimationsSO>("SO/Player/Player Animation Data"));
    container.Bind(LoadAsset<PlayerUpgradesSO>("SO/Player/Player Upgrade Data"));
    container.Bind(LoadAsset<PlayerStackAudioSO>("SO/Player/Player Stack Audio Data"));
    container.Bind(LoadAsset<HrUpgradeSo>("SO/Employee/Hr Upgrade Data"));
    container.Bind(LoadAsset<AudioSystem::AudioSystemDataSO>("SO/Audio/Audio System Data"));
    container.Bind(LoadAsset<Utilities::GameplayAnimationSo>("SO/Utilities/Gameplay Animation Data"));
}

}  // namespace DI
