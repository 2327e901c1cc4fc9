#pragma once

#include "framework/prelude.h"

namespace DrennicSDK {

/// Holds a link that a button can open in the player's browser.
class OpenUrl : public Component {
public:
    void OpenLink();

    void ListFields(Fields& fields) override { fields("link", link); }

private:
    std::string link;
};

}  // namespace DrennicSDK
