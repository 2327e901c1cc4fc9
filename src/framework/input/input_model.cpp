/*
 * Registers the asset type that carries the swerve multiplier.
 */
#include "framework/input/input_model.h"

namespace InputSystem {

REGISTER_TYPE(InputDataSO);

}  // namespace InputSystem
