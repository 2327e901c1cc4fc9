#include "backend/prompts/consent_dialog.h"

namespace DrennicSDK {
namespace {

/// The texts come from the backend, and more than this could not be read anyway. The dialog's texts cut off
/// what does not fit them at a size that can still be read.
constexpr std::size_t kMaxTextBytes = 4000;
/// A label says in a word or two what its button does.
constexpr std::size_t kMaxLabelBytes = 60;

void Label(Button& button, std::string_view label) {
    button.GetNode().GetInChildren<Text>(true)->SetText(CutAtCharacter(label, kMaxLabelBytes));
    button.GetNode().SetActive(!label.empty());
}

}  // namespace

REGISTER_TYPE(ConsentDialog);

void ConsentDialog::Show(std::string_view title, std::string_view message, std::string_view tos,
                         std::string_view pp, std::string_view ok) {
    _title->SetText(CutAtCharacter(title, kMaxTextBytes));
    _message->SetText(CutAtCharacter(message, kMaxTextBytes));
    Label(*_termsButton, tos);
    Label(*_privacyButton, pp);
    // The only way into the game, so it keeps the template's label rather than go.
    if (!ok.empty()) Label(*_acceptButton, ok);
    GetNode().SetActive(true);
}

void ConsentDialog::ListFields(Fields& fields) {
    fields("title", _title);
    fields("message", _message);
    fields("termsButton", _termsButton);
    fields("privacyButton", _privacyButton);
    fields("acceptButton", _acceptButton);
}

void ConsentDialog::OnCreate() {
    const auto answerWith = [this](Button& button, std::string_view choice) {
        button.OnClick.Add(this, [this, choice] {
            GetNode().SetActive(false);
            OnChoice(choice);
        });
    };
    answerWith(*_termsButton, "tos");
    answerWith(*_privacyButton, "pp");
    answerWith(*_acceptButton, "ok");
}

}  // namespace DrennicSDK
