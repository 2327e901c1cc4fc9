/*
 * Joins the SDK to the engine's services: the clock, the network state, the preferences and the
 * data folder, each looked up through Service at every call, so no state is kept here between
 * calls. Writes, reads and deletions go through TryInDataFolder, which turns a std::runtime_error
 * into a false result and a log line. The services must be bound before the first call that needs
 * them.
 */
#include "backend/utilities.h"

#include <fmt/core.h>

#include "backend/bridge/drennic_logger.h"
#include "backend/drennic.h"
#include "backend/text_conversion.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"

namespace DrennicSDK::Utilities {
namespace {

/// The backend's codes are not all the standard's: see Belarusian, Hebrew and Indonesian.
constexpr std::pair<std::string_view, std::string_view> kLanguageCodes[] = {
    {"af", "AF"}, {"ar", "AR"}, {"be", "BY"}, {"bg", "BG"}, {"bs", "SH"}, {"ca", "CA"}, {"cs", "CS"},
    {"da", "DA"}, {"de", "DE"}, {"el", "EL"}, {"es", "ES"}, {"et", "ET"}, {"eu", "EU"}, {"fi", "FI"},
    {"fo", "FO"}, {"fr", "FR"}, {"he", "IW"}, {"hr", "SH"}, {"hu", "HU"}, {"id", "IN"}, {"is", "IS"},
    {"it", "IT"}, {"ja", "JA"}, {"ko", "KO"}, {"lt", "LT"}, {"lv", "LV"}, {"nb", "NO"}, {"nl", "NL"},
    {"nn", "NO"}, {"no", "NO"}, {"pl", "PL"}, {"pt", "PT"}, {"ro", "RO"}, {"ru", "RU"}, {"sh", "SH"},
    {"sk", "SK"}, {"sl", "SL"}, {"sr", "SH"}, {"sv", "SV"}, {"th", "TH"}, {"tr", "TR"}, {"uk", "UK"},
    {"vi", "VI"}, {"zh", "ZH"},
};

/// A file that cannot be written is also told in the game's log: what it should keep for the next start is
/// lost. One that is missing or cannot be read is the SDK's business alone.
template <class Access>
bool TryInDataFolder(Access access, bool isWritten = false) {
    // Looked up outside the try block, so a std::runtime_error from the lookup itself is not taken
    // for a failed access.
    DataFolder& folder = Service<DataFolder>();
    try {
        access(folder);
        return true;
    } catch (const std::runtime_error& error) {
        DrennicLogger::LogWarning(error.what());
        if (isWritten)
            Log::Warning(fmt::format("The backend's data is not kept for the next start: {}", error.what()));
        return false;
    }
}

}  // namespace

std::int64_t Timestamp() {
    return Service<Device>().UtcMilliseconds();
}

bool IsConnected() {
    return Service<Device>().NetworkReachability() != Reachability::None;
}

std::string_view ConnectionType() {
    switch (Service<Device>().NetworkReachability()) {
        case Reachability::CarrierNetwork: return "cellular";
        case Reachability::LocalNetwork: return "wifi";
        default: return "notReachable";
    }
}

std::string_view GetISOCODE(std::string_view language) {
    // The match is exact and case-sensitive: "he" gives "IW", while "HE" or "pt-BR" falls through
    // to "EN". English has no entry, as the fallback yields its code.
    for (const auto& [standard, code] : kLanguageCodes)
        if (standard == language) return code;
    return "EN";
}

std::string ToLowerString(DrennicRequest::RequestType type) {
    return ToLowerCase(NameOf(type));
}

// With nothing stored and a `first` of 1, successive calls return 1, 2, 3 and store 2, 3, 4.
int AdvanceCounter(std::string_view key, int first) {
    Preferences& preferences = Service<Preferences>();
    const int count = preferences.GetInt(key, first);
    // At the largest int the stored number stays put, since count + 1 would overflow; from then on
    // each call returns that same number.
    if (count < std::numeric_limits<int>::max()) preferences.SetInt(key, count + 1);
    return count;
}

bool SaveToFile(std::string_view name, std::string_view text) {
    return TryInDataFolder([&](DataFolder& folder) { folder.Write(name, text); }, true);
}

std::optional<std::string> ReadFromFile(std::string_view name) {
    std::optional<std::string> text;
    // If Read throws, the assignment never happens and `text` stays empty, so the returned flag is
    // not needed.
    TryInDataFolder([&](DataFolder& folder) { text = folder.Read(name); });
    return text;
}

bool IsFileExists(std::string_view name) {
    return Service<DataFolder>().Exists(name);
}

bool DeleteFile(std::string_view name) {
    return TryInDataFolder([&](DataFolder& folder) { folder.Delete(name); });
}

void ReportJsonConvertError(std::string_view message) {
    Drennic::SendCustomEvent("json_convert_error", CustomData().AddObject("error", message));
}

}  // namespace DrennicSDK::Utilities
