/*
 * Reads the device's UTC clock as a double, which is exact for whole milliseconds up to 2^53.
 */
#pragma once

#include "engine/platform/device.h"
#include "framework/prelude.h"

namespace TW::Kessit::Utilities::TimeUtilities {

/// Milliseconds since 1970-01-01 UTC.
inline double Timestamp() {
    return static_cast<double>(Service<Device>().UtcMilliseconds());
}

}  // namespace TW::Kessit::Utilities::TimeUtilities
