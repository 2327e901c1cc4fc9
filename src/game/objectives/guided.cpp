/*
 * Adds guidance to an objective: a camera move to a target, a line of text and an arrow, each
 * behind its own switch. ShowGuidance starts all three, and the camera move runs on as a task
 * while the objective is active. EndObjective stops that task if need be, clears the text and
 * arrow, and only then ends the base objective.
 */
#include "game/objectives/guided.h"

#include "game/camera/camera_controller.h"
#include "game/objectives/objective_ui.h"
#include "game/objectives/side_objective.h"
#include "game/player/player.h"

namespace ObjectiveSystem {

REGISTER_TYPE(ShowObjective);

template <class Base>
void Guided<Base>::EndObjective() {
    // A target that has been reached is not worth showing any more.
    if (_focus.IsRunning()) {
        // FocusOn has switched the input off and the stopped task will not reach its own last
        // step, so the input is given back here.
        _focus.Stop();
        CameraTransitionComplete(true);
    }
    // The guidance goes before the base class ends, because that can start the next objective,
    // whose own text and arrow would otherwise be hidden.
    _arrow->Hide();
    _objectiveUi->DisableUi();
    Base::EndObjective();
}

template <class Base>
void Guided<Base>::ListFields(Fields& fields) {
    // A node is required only if its switch is on. The switch is passed by value, so it must be
    // read before its node is.
    const auto target = [&fields](std::string_view name, Node*& node, bool isNeeded) {
        isNeeded ? fields(name, node) : fields.Optional(name, node);
    };
    Base::ListFields(fields);
    fields.Inject(_cameraController);
    fields.Inject(_player);
    fields.Inject(_objectiveUi);
    fields.Inject(_arrow);
    fields("FocusOnObjective", FocusOnObjective);
    target("FocusTransform", FocusTransform, FocusOnObjective);
    fields("ShowUiText", ShowUiText);
    fields("UiText", UiText);
    fields("Show3DArrow", Show3DArrow);
    target("ArrowFocusTransform", ArrowFocusTransform, Show3DArrow);
    fields("extraOffsetDebug", extraOffsetDebug);
}

template <class Base>
void Guided<Base>::CameraTransitionComplete(bool enableInput) {
    if (enableInput) _player->EnableInput();
}

template <class Base>
void Guided<Base>::ShowGuidance(float focusDelay) {
    ShowTarget(focusDelay);
    ShowText();
    ShowArrow();
}

template <class Base>
void Guided<Base>::ShowTarget(float focusDelay) {
    // The task is kept so that EndObjective can stop it midway.
    if (FocusOnObjective) _focus = Focus(focusDelay);
}

template <class Base>
void Guided<Base>::ShowText() {
    if (!ShowUiText) return;
    _objectiveUi->SetText(UiText);
    _objectiveUi->EnableUi();
}

template <class Base>
void Guided<Base>::ShowArrow() {
    if (Show3DArrow) _arrow->Show(ArrowFocusTransform->Position() + kUp + extraOffsetDebug);
}

template <class Base>
Task Guided<Base>::Focus(float delay) {
    co_await FocusOn(*FocusTransform, delay, *_player, *_cameraController);
    CameraTransitionComplete(true);
}

// The template bodies are in this source file, so each base in use has to be instantiated here;
// another base would fail to link.
template class Guided<Objective>;
template class Guided<SideObjective>;

void ShowObjective::StartObjective() {
    Objective::StartObjective();
    ShowGuidance(kFocusDelay);
}

}  // namespace ObjectiveSystem
