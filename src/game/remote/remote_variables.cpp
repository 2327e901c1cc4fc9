/*
 * Registers the two types whose FillTables methods set RemoteVariables.
 */
#include "game/remote/remote_variables.h"

namespace Remote {

REGISTER_TYPE(EconomyRemoteSo);
REGISTER_TYPE(DebugRemoteSo);

}  // namespace Remote
