/*
 * Hands its configured address to the device on a click.
 */
#include "framework/widgets/link_navigator.h"

#include "engine/platform/device.h"

REGISTER_TYPE(LinkNavigator);

void LinkNavigator::OnPointerClick(const PointerEvent&) {
    Service<Device>().OpenLink(targetURL);
}
