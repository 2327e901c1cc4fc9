/*
 * Hands the component's stored link to the device to open.
 */
#include "backend/prompts/open_url.h"

#include "engine/platform/device.h"

namespace DrennicSDK {

REGISTER_TYPE(OpenUrl);

void OpenUrl::OpenLink() {
    Service<Device>().OpenLink(link);
}

}  // namespace DrennicSDK
