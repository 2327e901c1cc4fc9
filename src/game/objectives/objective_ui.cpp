#include "game/objectives/objective_ui.h"

#include "engine/ui/text.h"

namespace ObjectiveSystem {

REGISTER_TYPE(ObjectiveUi);
REGISTER_TYPE(Arrow3D);

void ObjectiveUi::SetText(std::string_view line) {
    _textRoutine.Stop();
    text->SetText(line);
    text->SetVisibleCharacters(0);
    _textRoutine = StartRoutine(TypeOut());
}

void ObjectiveUi::ListFields(Fields& fields) {
    fields("text", text);
    fields("panelGo", panelGo);
}

Routine ObjectiveUi::TypeOut() {
    const int length = text->CharacterCount();
    const double start = Time::Now();
    // By the clock: a wait for each letter would be rounded up to a whole frame every time.
    while (text->VisibleCharacters() < length) {
        const double elapsed = Time::Now() - start + Time::kTolerance;
        text->SetVisibleCharacters(std::min(1 + static_cast<int>(elapsed * length), length));
        co_await NextFrame();
    }
}

void Arrow3D::Show(Vec3 position) {
    GetNode().SetPosition(position);
    GetNode().SetActive(true);
}

}  // namespace ObjectiveSystem
