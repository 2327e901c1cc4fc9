#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/prelude.h"

namespace DrennicSDK {

/// The consent dialog on the game's own canvas, for a plug-in that has no native one. A choice closes it.
class ConsentDialog : public Component {
public:
    /// "tos", "pp" or "ok".
    Event<std::string_view> OnChoice;

    /// The last three texts label the choices. A link without a label is left out.
    void Show(std::string_view title, std::string_view message, std::string_view tos, std::string_view pp,
              std::string_view ok);

    void ListFields(Fields& fields) override;
    void OnCreate() override;

private:
    Text* _title = nullptr;
    Text* _message = nullptr;
    Button* _termsButton = nullptr;
    Button* _privacyButton = nullptr;
    Button* _acceptButton = nullptr;
};

}  // namespace DrennicSDK
