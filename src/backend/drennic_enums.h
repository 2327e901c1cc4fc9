/*
 * Defines the small enumerations that the backend code shares, and turns a tracking status text
 * into its enumerator.
 */
#pragma once

#include <array>
#include <string_view>

namespace DrennicSDK {

enum class DrennicEnvironment { Production, Development };
// One name for each enumerator, in the order of their declaration.
constexpr auto EnumNames(DrennicEnvironment) {
    return std::array{"Production", "Development"};
}

enum class LevelEvent { None, Start, Fail, Complete, Pause };

/// Whether the player allows tracking by the advertising id.
enum class IDFAStatus { Authorized, Denied, Restricted, NotDetermined };

struct IDFAUtilities {
    // The match is exact, letter case included: "authorized", like an empty text, gives
    // NotDetermined.
    static constexpr IDFAStatus GetType(std::string_view status) {
        if (status == "Authorized") return IDFAStatus::Authorized;
        if (status == "Denied") return IDFAStatus::Denied;
        return status == "Restricted" ? IDFAStatus::Restricted : IDFAStatus::NotDetermined;
    }
};

}  // namespace DrennicSDK
