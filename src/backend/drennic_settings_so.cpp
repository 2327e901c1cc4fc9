/*
 * Registers the settings asset's type and ties each of its four fields to the name it is listed
 * under.
 */
#include "backend/drennic_settings_so.h"

#include "engine/assets/fields.h"

namespace DrennicSDK {

REGISTER_TYPE(DrennicSettingsSO);

void DrennicSettingsSO::ListFields(Fields& fields) {
    fields("AppID", AppID);
    fields("AppSecret", AppSecret);
    fields("Host", Host);
    fields("CaFile", CaFile);
}

}  // namespace DrennicSDK
