/*
 * Fits the general upgrades panel to the staff. The base knows tracks only as numbers, which are
 * the values of EmployeeUpgradeType, and this class converts between the two. A purchase changes
 * no level here: it sends an event, the upgrades controller raises the level, and then calls
 * UpdateUI to redraw the row.
 */
#include "game/office/hr_upgrades_ui_controller.h"

#include "framework/utilities/general_constants.h"
#include "game/events/game_events.h"
#include "game/office/upgrade_ui.h"

namespace ShopSystem::Office {
namespace {

using Units::EmployeeNpcs::EmployeeUpgradeType;

constexpr auto kAmount = static_cast<std::size_t>(EmployeeUpgradeType::Amount);
constexpr auto kSpeed = static_cast<std::size_t>(EmployeeUpgradeType::Speed);
constexpr auto kCapacity = static_cast<std::size_t>(EmployeeUpgradeType::Capacity);

}  // namespace

REGISTER_TYPE(HrUpgradesUiController);

HrUpgradesUiController::HrUpgradesUiController()
    : OfficeUpgradesUiController(EnumNames(EmployeeUpgradeType{}).size()) {}

void HrUpgradesUiController::UpdateUI(EmployeeUpgradeType type, bool /*isWithFeedback*/) {
    // Looks the same with or without feedback, as the flag is ignored.
    ShowRow(static_cast<std::size_t>(type));
}

void HrUpgradesUiController::TryUpgradeAmount() {
    Buy(kAmount);
}

void HrUpgradesUiController::TryUpgradeSpeed() {
    Buy(kSpeed);
}

void HrUpgradesUiController::TryUpgradeCapacity() {
    Buy(kCapacity);
}

void HrUpgradesUiController::ListFields(Fields& fields) {
    OfficeUpgradesUiController::ListFields(fields);
    fields("amountUpgradeUI", _rows[kAmount]);
    fields("speedUpgradeUI", _rows[kSpeed]);
    fields("capacityUpgradeUI", _rows[kCapacity]);
    fields.Inject(_upgradesController);
}

UpgradeOffer HrUpgradesUiController::Offer(std::size_t track) const {
    return _upgradesController->Offer(static_cast<EmployeeUpgradeType>(track));
}

void HrUpgradesUiController::RaiseUpgrade(std::size_t track) {
    // The flag asks for feedback: the analytics entry, the camera move and the haptic.
    GameEvents::OnEmployeeUpgraded(static_cast<EmployeeUpgradeType>(track), true);
}

void HrUpgradesUiController::OnUnaffordable() {
    Invoke(GameEvents::OnPlayAudio, AudioSystem::CustomAudioType::Click);
}

void HrUpgradesUiController::InitializeUpgrades() {
    OfficeUpgradesUiController::InitializeUpgrades();
    // Set after the base has done its part, so that the text is not overwritten by it. Only a
    // price of exactly 0 counts as free; the negative price of a last row does not.
    if (AmountCost() == 0) _rows[kAmount]->SetCostText(GeneralConstants::Constants::FreeTextForZeroCost);
}

}  // namespace ShopSystem::Office
