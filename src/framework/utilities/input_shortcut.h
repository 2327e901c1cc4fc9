#pragma once

#include "framework/prelude.h"

namespace TWKessit::Utilities::Scripts::Other {

/// A marker without behaviour.
class InputShortcut : public Component {};

}  // namespace TWKessit::Utilities::Scripts::Other
