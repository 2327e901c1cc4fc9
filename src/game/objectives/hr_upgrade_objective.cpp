#include "game/objectives/hr_upgrade_objective.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/events/game_events.h"
#include "game/office/employee_upgrades_controller.h"
#include "game/office/office_upgrades_ui_controller.h"

namespace ObjectiveSystem {
namespace {

/// Long enough for the panel to open under a player who already stands at the desk.
constexpr Seconds kShowDelay(0.25f);
constexpr Vec2 kMaskSize{5000, 5000};
constexpr Color kMaskColor{0, 0, 0, 0.6f};

}  // namespace

REGISTER_TYPE(HrUpgradeObjective);

void HrUpgradeObjective::StartObjective() {
    Objective::StartObjective();
    // Only the first hire is free: the mask would hold the player to a button that may be out of reach.
    if (HasHired()) return EndObjective();

    _showing = ShowObjective();
    AddMask();
    SetPanelGuarded(true);
    objectiveButton->OnClick.Add(this, &ChainLink::ProgressObjective);
    GameEvents::OnEmployeeAmountUpdated.Add(this, &HrUpgradeObjective::OnEmployeeAmountUpdated);
    ShowText();
}

void HrUpgradeObjective::EndObjective() {
    _showing.Stop();
    objectiveButton->OnClick.RemoveAll(this);
    GameEvents::OnEmployeeAmountUpdated.RemoveAll(this);
    if (Node* mask = std::exchange(_panelGo, nullptr)) {
        mask->Destroy();
        SetPanelGuarded(false);
    }
    Guided::EndObjective();
}

void HrUpgradeObjective::ListFields(Fields& fields) {
    Guided::ListFields(fields);
    fields.Inject(_upgradesController);
    fields("upgradesUiController", upgradesUiController);
    fields("objectiveButton", objectiveButton);
    fields("disableButtons", disableButtons);
}

Task HrUpgradeObjective::ShowObjective() {
    co_await kShowDelay;
    if (!upgradesUiController->IsOpen()) ShowTarget(kFocusDelay);
    // A player who closes the panel without hiring needs the way back as well.
    co_await Until([this] { return !upgradesUiController->IsOpen(); });
    ShowArrow();
}

void HrUpgradeObjective::AddMask() {
    Node& row = *objectiveButton->GetNode().Parent()->Parent();
    UiRect& mask = UiRect::Create("panelGo", *row.Parent());
    mask.SetSize(kMaskSize);
    mask.GetNode().Add<Image>().SetColor(kMaskColor);
    row.SetSiblingIndex(mask.GetNode().SiblingIndex());
    _panelGo = &mask.GetNode();
}

void HrUpgradeObjective::SetPanelGuarded(bool isGuarded) {
    for (Button* button : disableButtons) button->SetInteractable(!isGuarded);
    upgradesUiController->ListenInput = !isGuarded;
}

void HrUpgradeObjective::OnEmployeeAmountUpdated(int) {
    if (HasHired()) EndObjective();
}

bool HrUpgradeObjective::HasHired() const {
    return _upgradesController->SaveData().EmployeeAmountUpgradeCount() > 0;
}

}  // namespace ObjectiveSystem
