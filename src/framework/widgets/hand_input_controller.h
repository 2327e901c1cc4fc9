#pragma once

#include "framework/prelude.h"

namespace TW::Kessit {

/// A hand cursor that shrinks while the screen is pressed.
class HandInputController : public Component {
public:
    void OnFrame() override;

private:
    void ScaleTo(float scale);
};

}  // namespace TW::Kessit
