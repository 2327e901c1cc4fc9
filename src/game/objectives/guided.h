#pragma once

#include "game/objectives/camera_focus.h"
#include "game/objectives/objective.h"

namespace ObjectiveSystem {

class Arrow3D;
class ObjectiveUi;

/// Gives an objective of either chain its line of text, its arrow and its camera move, and takes them away
/// again at its end.
template <class Base>
class Guided : public Base {
public:
    CameraSystem::CameraController& CameraController() const { return *_cameraController; }
    Arrow3D& Arrow() const { return *_arrow; }

    void EndObjective() override;
    void ListFields(Fields& fields) override;

protected:
    virtual void CameraTransitionComplete(bool enableInput);

    /// Camera, text and arrow, each unless the content has switched it off.
    void ShowGuidance(float focusDelay);
    void ShowTarget(float focusDelay);
    void ShowText();
    void ShowArrow();

private:
    Task Focus(float delay);

    CameraSystem::CameraController* _cameraController = nullptr;
    Units::Players::Player* _player = nullptr;
    ObjectiveUi* _objectiveUi = nullptr;
    Arrow3D* _arrow = nullptr;

    bool FocusOnObjective = true;
    Node* FocusTransform = nullptr;
    bool ShowUiText = true;
    std::string UiText;
    bool Show3DArrow = true;
    Node* ArrowFocusTransform = nullptr;
    Vec3 extraOffsetDebug = kZero;

    Task _focus;
};

/// A tutorial objective that shows the way as it starts. By itself it never ends.
class ShowObjective : public Guided<Objective> {
public:
    void StartObjective() override;
};

}  // namespace ObjectiveSystem
