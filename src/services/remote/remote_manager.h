#pragma once

#include <vector>

#include "framework/patterns/singleton.h"
#include "services/remote/remote_info_so.h"

namespace TW::Kessit {

/// Loads the remote-tunable assets at start-up, once the backend has answered or failed to.
class RemoteManager : public Singleton<RemoteManager> {
public:
    void SetupRemote();

    void ListFields(Fields& fields) override;

private:
    std::vector<RemoteInfoSO<>*> _remoteInfoSos;
};

}  // namespace TW::Kessit
