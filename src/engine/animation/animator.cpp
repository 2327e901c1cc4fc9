/*
 * Switches between two clips when a named bool changes; setting the value it already has does
 * nothing, so repeated calls do not restart a clip.
 */
#include "engine/animation/animator.h"

#include "engine/assets/fields.h"

namespace engine {

REGISTER_TYPE(Animator);

void Animator::ListFields(Fields& fields) {
    fields.Required("condition", _condition);
    fields.Required("whenTrue", _whenTrue);
    fields.Required("whenFalse", _whenFalse);
}

void Animator::SetBool(ParameterId id, bool value) {
    if (GetBool(id) == value) return;
    SetFloat(id, value ? 1.f : 0.f);
    if (id == ParameterIdOf(_condition)) Play(value ? _whenTrue : _whenFalse);
}

}  // namespace engine
