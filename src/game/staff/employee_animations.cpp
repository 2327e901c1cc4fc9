/*
 * Registers the employee animation types and binds their fields to names in the content; the two
 * idle clips are marked as required, the two mixers are not.
 */
#include "game/staff/employee_animations.h"

namespace Units::EmployeeNpcs {

REGISTER_TYPE(EmployeeAnimationsSo);
REGISTER_TYPE(EmployeeAnimations);

void EmployeeAnimationsSo::ListFields(Fields& fields) {
    fields.Required("IdleAnimationClip", IdleAnimationClip);
    fields.Required("HoldingIdleAnimationClip", HoldingIdleAnimationClip);
    fields("LocomotionMixer", LocomotionMixer);
    fields("HoldingLocomotionMixer", HoldingLocomotionMixer);
}

void EmployeeAnimations::ListFields(Fields& fields) {
    fields("animationPlayer", _player);
    fields("employeeAnimationsSo", _data);
}

}  // namespace Units::EmployeeNpcs
