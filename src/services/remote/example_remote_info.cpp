/*
 * Registers the example asset and names the JSON keys of its payload, in which each enemyType
 * entry has fields of its own.
 */
#include "services/remote/example_remote_info.h"

namespace TW::Kessit::Example {

REGISTER_TYPE(ExampleRemoteInfoSo);

void ExampleClass::ListFields(Fields& fields) {
    fields("EnemyCount", EnemyCount);
    fields("LevelName", LevelName);
}

void ExampleRemoteInfo::ListFields(Fields& fields) {
    fields("levelOrders", levelOrders);
    fields("levelName", levelName);
    fields("enemyType", enemyType);
}

}  // namespace TW::Kessit::Example
