/*
 * Makes a random version 4 UUID the first time a key is asked for and returns the stored one
 * afterwards; an empty stored string counts as none.
 */
#include "desktop/devices/installation_id.h"

#include <random>

#include "engine/storage/preferences.h"

namespace desktop {
namespace {

std::string RandomUuid() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::random_device entropy;
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : uuid) {
        if (place == 'x') place = kDigits[entropy() % 16];
        // 8 plus 0 to 3 gives 8, 9, a or b, the variant digit of a standard UUID.
        if (place == 'y') place = kDigits[8 + entropy() % 4];
    }
    return uuid;
}

}  // namespace

std::string InstallationId(engine::Preferences& preferences, std::string_view key) {
    if (preferences.GetString(key).empty()) preferences.SetString(key, RandomUuid());
    return std::string(preferences.GetString(key));
}

}  // namespace desktop
