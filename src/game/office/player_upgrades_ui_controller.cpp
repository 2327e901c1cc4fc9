/*
 * Ties the general panel to the player's two tracks by turning track numbers into
 * `PlayerUpgradeType` and back. Offers come straight from the player's upgrade controller, while a
 * purchase goes out as an event that the controller answers by raising the level and calling
 * `UpdateUI`.
 */
#include "game/office/player_upgrades_ui_controller.h"

#include "game/events/game_events.h"
#include "game/office/upgrade_ui.h"

namespace ShopSystem::Office {
namespace {

using Units::Players::PlayerUpgradeType;

constexpr auto kSpeed = static_cast<std::size_t>(PlayerUpgradeType::Speed);
constexpr auto kCapacity = static_cast<std::size_t>(PlayerUpgradeType::Capacity);

}  // namespace

REGISTER_TYPE(PlayerUpgradesUiController);

PlayerUpgradesUiController::PlayerUpgradesUiController()
    : OfficeUpgradesUiController(EnumNames(PlayerUpgradeType{}).size()) {}

void PlayerUpgradesUiController::UpdateUI(Payload payload) {
    ShowRow(static_cast<std::size_t>(payload.Get<PlayerUpgradeType>(0)));
}

void PlayerUpgradesUiController::UpgradeSpeed() {
    Buy(kSpeed);
}

void PlayerUpgradesUiController::UpgradeCapacity() {
    Buy(kCapacity);
}

void PlayerUpgradesUiController::ListFields(Fields& fields) {
    OfficeUpgradesUiController::ListFields(fields);
    // Rows are stored by enumerator value, so a new track needs its own field here, or its row
    // stays null.
    fields("speedUpgradeUI", _rows[kSpeed]);
    fields("capacityUpgradeUI", _rows[kCapacity]);
    fields.Inject(_upgradesController);
}

UpgradeOffer PlayerUpgradesUiController::Offer(std::size_t track) const {
    return _upgradesController->Offer(static_cast<PlayerUpgradeType>(track));
}

void PlayerUpgradesUiController::RaiseUpgrade(std::size_t track) {
    // `true` asks for the haptic, the particles and the analytics event.
    Invoke(GameEvents::OnPlayerUpgraded, static_cast<PlayerUpgradeType>(track), true);
}

}  // namespace ShopSystem::Office
