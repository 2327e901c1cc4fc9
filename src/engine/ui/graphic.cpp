/*
 * Lists the fields common to graphics; a derived type such as `Image` calls this before listing
 * its own.
 */
#include "engine/ui/graphic.h"

#include "engine/assets/fields.h"

namespace engine {

void Graphic::ListFields(Fields& fields) {
    fields("color", _color);
    fields("catchesPointer", _catchesPointer);
}

}  // namespace engine
