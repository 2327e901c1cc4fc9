/*
 * Registers the pool component for plain nodes.
 */
#include "framework/pooling/object_pooler.h"

namespace TW::Kessit::Utilities {

REGISTER_TYPE(ObjectPooler);

}  // namespace TW::Kessit::Utilities
