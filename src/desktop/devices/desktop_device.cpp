/*
 * Answers the engine's questions about the machine from SDL, the C library and the system's list
 * of network links. The machine's description and the language settings are gathered once, by the
 * constructor, into `_info`; network, battery and clock are asked anew at each call. Haptics stay
 * off until InitializeHaptics makes the Rumbler, and IsWebAddress decides which links OpenLink
 * passes on.
 */
#include "desktop/devices/desktop_device.h"

#include <algorithm>
#include <chrono>
#include <clocale>
#include <ctime>

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <langinfo.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "desktop/devices/installation_id.h"
#include "engine/core/log.h"

namespace desktop {
namespace {

using namespace engine;

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

constexpr Rumble RumbleOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return {0.3f, 20};
        case HapticPreset::Success: return {0.6f, 120};
        case HapticPreset::Warning: return {0.7f, 200};
        case HapticPreset::Failure: return {0.9f, 300};
        case HapticPreset::LightImpact: return {0.3f, 40};
        case HapticPreset::MediumImpact: return {0.6f, 60};
        case HapticPreset::HeavyImpact: return {1.0f, 100};
        case HapticPreset::RigidImpact: return {0.9f, 30};
        case HapticPreset::SoftImpact: return {0.2f, 60};
    }
    return {};
}

std::string PreferredLanguage() {
    // SDL returns one block that ends with an entry whose language is null, so a single SDL_free
    // releases it and an empty list gives an empty string.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "";
}

/// Asks without switching the process's locale, on which the formats of saves must never depend.
char DecimalSeparator() {
    // The empty name takes the locale from the environment; newlocale returns null when that one
    // is not installed.
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!locale) return '.';
    // Compared before freelocale, because the returned string may belong to the locale.
    const bool isComma = std::string_view(nl_langinfo_l(RADIXCHAR, locale)) == ",";
    freelocale(locale);
    return isComma ? ',' : '.';
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() && SDL_strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    // Taken as unsigned, or the bytes of UTF-8 letters would be negative where char is signed, and
    // count as control characters.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

class DesktopDevice::Rumbler {
public:
    Rumbler() : _started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (_started && SDL_NumHaptics() > 0) _haptic = SDL_HapticOpen(0);
        if (_haptic) SDL_HapticRumbleInit(_haptic);
    }
    Rumbler(const Rumbler&) = delete;
    ~Rumbler() {
        // The device must be closed before its subsystem is shut down.
        if (_haptic) SDL_HapticClose(_haptic);
        if (_started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Play(Rumble rumble) {
        if (_haptic) SDL_HapticRumblePlay(_haptic, rumble.strength, rumble.milliseconds);
    }

private:
    bool _started;
    SDL_Haptic* _haptic = nullptr;
};

DesktopDevice::DesktopDevice(Preferences& preferences, std::string bundleId, std::string version) {
    utsname system{};
    uname(&system);
    _info = {.uniqueId = InstallationId(preferences, "Installation_DeviceId"),
             .model = fmt::format("Desktop {}", system.machine),
             .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
             .language = PreferredLanguage(),
             .decimalSeparator = DecimalSeparator(),
             .bundleId = std::move(bundleId),
             .appVersion = version,
             .engineVersion = version};
}

DesktopDevice::~DesktopDevice() = default;

Reachability DesktopDevice::NetworkReachability() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::None;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, freeifaddrs);

    Reachability best = Reachability::None;
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        if (family != AF_INET && family != AF_INET6) continue;
        // Needs the link running and not loopback: "lo" has both flags set, so its masked value
        // differs from IFF_RUNNING alone.
        if ((link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) continue;
        // The kernel's names for mobile modems start with "ww".
        if (!std::string_view(link->ifa_name).starts_with("ww")) return Reachability::LocalNetwork;
        // Only remembered, since a later link may be better: "wwan0" followed by a running "eth0"
        // gives LocalNetwork.
        best = Reachability::CarrierNetwork;
    }
    return best;
}

BatteryInfo DesktopDevice::Battery() const {
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    // SDL gives -1 for an unknown charge, which stays -1; 57 becomes 0.57.
    const float level = percent < 0 ? -1.f : static_cast<float>(percent) / 100;
    switch (state) {
        case SDL_POWERSTATE_ON_BATTERY: return {level, BatteryStatus::Discharging};
        case SDL_POWERSTATE_CHARGING: return {level, BatteryStatus::Charging};
        case SDL_POWERSTATE_CHARGED:
            // A battery held at 80 percent counts as NotCharging; so does one whose charge is
            // unknown, as -1 is below 100.
            return {level, percent < 100 ? BatteryStatus::NotCharging : BatteryStatus::Full};
        default: return {};
    }
}

std::int64_t DesktopDevice::UtcMilliseconds() const {
    using namespace std::chrono;
    return floor<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::optional<int> DesktopDevice::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return std::nullopt;
    // Seconds east of UTC, daylight saving included: 7200 for Berlin in summer.
    return static_cast<int>(local.tm_gmtoff);
}

void DesktopDevice::OpenLink(const std::string& url) {
    if (!IsWebAddress(url))
        Log::Warning("A link was not opened, as it is no http or https address.");
    else if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning(fmt::format("Cannot open {} ({}).", url, SDL_GetError()));
}

void DesktopDevice::InitializeHaptics() {
    if (!_rumbler) _rumbler = std::make_unique<Rumbler>();
}

void DesktopDevice::PlayHaptic(HapticPreset preset) {
    if (_rumbler) _rumbler->Play(RumbleOf(preset));
}

}  // namespace desktop
