#pragma once

#include "framework/prelude.h"

namespace engine {
class Text;
}

namespace ObjectiveSystem {

/// The panel with the current objective's line. It stands above `panelGo`, so that it can type while hidden.
class ObjectiveUi : public Component {
public:
    /// Types the line out in one second, whatever its length.
    void SetText(std::string_view line);
    void EnableUi() { panelGo->SetActive(true); }
    void DisableUi() { panelGo->SetActive(false); }

    void ListFields(Fields& fields) override;

private:
    Routine TypeOut();

    Text* text = nullptr;
    Node* panelGo = nullptr;
    RoutineHandle _textRoutine;
};

/// The arrow that hovers over the current objective's target.
class Arrow3D : public Component {
public:
    void Show(Vec3 position);
    void Hide() { GetNode().SetActive(false); }
};

}  // namespace ObjectiveSystem
