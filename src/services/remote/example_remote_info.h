#pragma once

#include "services/remote/remote_info_so.h"

// The pattern to copy for a new remote-tunable asset.
namespace TW::Kessit::Example {

struct ExampleClass {
    void ListFields(Fields& fields);

    int EnemyCount = 0;
    std::string LevelName;
};

struct ExampleRemoteInfo : RemoteInfo {
    void ListFields(Fields& fields);

    std::vector<int> levelOrders;
    std::string levelName;
    std::vector<ExampleClass> enemyType;
};

class ExampleRemoteInfoSo : public RemoteInfoSO<ExampleRemoteInfo> {};

}  // namespace TW::Kessit::Example
