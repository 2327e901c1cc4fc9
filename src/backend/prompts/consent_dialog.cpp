#include "backend/prompts/consent_dialog.h"

namespace DrennicSDK {
namespace {

/// The texts come from the backend, and more than this could not be read anyway.
constexpr std::size_t kMaxTextBytes = 4000;

void Label(Button& button, std::string_view label) {
    button.GetNode().GetInChildren<Text>(true)->SetText(label.substr(0, kMaxTextBytes));
    button.GetNode().SetActive(!label.empty());
}

}  // namespace

REGISTER_TYPE(ConsentDialog);

void ConsentDialog::Show(std::string_view title, std::string_view message, std::string_view tos,
                         std::string_view pp, std::string_view ok) {
    _title->SetText(title.substr(0, kMaxTextBytes));
    _message->SetText(message.substr(0, kMaxTextBytes));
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
