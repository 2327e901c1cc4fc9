/*
 * Reads a transition's settings by name, none of them marked as required.
 */
#include "engine/animation/clip_transition.h"

#include "engine/assets/fields.h"
#include "engine/assets/model_rig.h"

namespace engine {

void ClipTransition::ListFields(Fields& fields) {
    fields("clip", clip);
    fields("fade", fade);
    fields("speed", speed);
    fields("loop", loop);
}

}  // namespace engine
