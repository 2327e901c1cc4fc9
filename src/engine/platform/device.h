#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// What does not change while the game runs.
struct DeviceInfo {
    /// Random, and made once per installation.
    std::string uniqueId;
    std::string model;
    std::string operatingSystem;
    /// ISO 639 code in lower case, such as "en"; empty when unknown.
    std::string language;
    char decimalSeparator = '.';
    std::string bundleId;
    std::string appVersion;
    std::string engineVersion;
};

enum class Reachability { None, CarrierNetwork, LocalNetwork };

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

struct BatteryInfo {
    /// From 0 to 1, or -1 when unknown.
    float level = -1;
    BatteryStatus status = BatteryStatus::Unknown;
};

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& Info() const = 0;
    virtual Reachability NetworkReachability() const = 0;
    virtual BatteryInfo Battery() const = 0;

    /// The wall clock, in milliseconds since 1970-01-01 UTC.
    virtual std::int64_t UtcMilliseconds() const = 0;
    /// How far local time is ahead of UTC just now, in seconds.
    virtual std::optional<int> UtcOffsetSeconds() const = 0;

    /// Shows a web page in the player's browser. Anything but an http or https address is refused.
    virtual void OpenLink(const std::string& url) = 0;

    /// Looks for something that can vibrate; until then, and where there is nothing, presets do nothing.
    virtual void InitializeHaptics() = 0;
    virtual void PlayHaptic(HapticPreset preset) = 0;
};

}  // namespace engine
