/*
 * Checks that a device's id comes from the stored preferences and that only plain web addresses
 * count as fit to open.
 */
#include "desktop/devices/desktop_device.h"

#include <gtest/gtest.h>

#include "engine/storage/preferences.h"

namespace desktop {
namespace {

TEST(DesktopDevice, TheIdIsMadeOncePerInstallation) {
    engine::Preferences installation, other;
    // Each call builds a new device, so only the store can carry the id from one to the next.
    const auto idOf = [](engine::Preferences& store) { return DesktopDevice(store, "", "").Info().uniqueId; };
    EXPECT_EQ(idOf(installation), idOf(installation));
    EXPECT_NE(idOf(installation), idOf(other));
}

TEST(DesktopDevice, OnlyWebAddressesAreOpened) {
    for (const char* url : {"https://example.com/terms?a=1&b=%20", "HTTP://example.com"})
        EXPECT_TRUE(IsWebAddress(url)) << url;
    // Refused are other schemes, a scheme without a host, command-line options, and blanks or line
    // ends anywhere.
    for (const char* url : {"", "https://", "file:///etc/passwd", "--help", "/bin/sh", " https://example.com",
                            "https://example.com --flag", "https://example.com\n"})
        EXPECT_FALSE(IsWebAddress(url)) << url;
}

}  // namespace
}  // namespace desktop
