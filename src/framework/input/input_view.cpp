/*
 * Registers the component that drives the input controller from a scene.
 */
#include "framework/input/input_view.h"

namespace InputSystem {

REGISTER_TYPE(InputView);

}  // namespace InputSystem
