/*
 * Gives each listed asset its payload first and fills its tables second, so that the tables hold
 * the chosen values.
 */
#include "services/remote/remote_manager.h"

namespace TW::Kessit {

REGISTER_TYPE(RemoteManager);

void RemoteManager::SetupRemote() {
    for (RemoteInfoSO<>* asset : _remoteInfoSos) {
        asset->LoadRemoteValues();
        asset->FillTables();
    }
}

void RemoteManager::ListFields(Fields& fields) {
    fields("_remoteInfoSos", _remoteInfoSos);
}

}  // namespace TW::Kessit
