#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/device.h"

namespace engine {
class Preferences;
}

namespace desktop {

/// Whether `url` is a plain http or https address, and so safe to hand to the player's browser.
bool IsWebAddress(std::string_view url);

/// A Linux desktop, as SDL and the C library describe it. Haptics go to the first thing that can rumble.
class DesktopDevice final : public engine::Device {
public:
    /// The installation's id is kept in `preferences`.
    DesktopDevice(engine::Preferences& preferences, std::string bundleId, std::string version);
    ~DesktopDevice() override;

    const engine::DeviceInfo& Info() const override { return _info; }
    engine::Reachability NetworkReachability() const override;
    engine::BatteryInfo Battery() const override;
    std::int64_t UtcMilliseconds() const override;
    std::optional<int> UtcOffsetSeconds() const override;
    void OpenLink(const std::string& url) override;
    void InitializeHaptics() override;
    void PlayHaptic(engine::HapticPreset preset) override;

private:
    class Rumbler;

    engine::DeviceInfo _info;
    std::unique_ptr<Rumbler> _rumbler;
};

}  // namespace desktop
