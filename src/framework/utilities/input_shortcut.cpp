/*
 * Passes the marker component to the registration macro, and nothing more.
 */
#include "framework/utilities/input_shortcut.h"

namespace TWKessit::Utilities::Scripts::Other {

REGISTER_TYPE(InputShortcut);

}  // namespace TWKessit::Utilities::Scripts::Other
