#pragma once

#include <string>
#include <string_view>

namespace DrennicSDK::Utilities {

/// The HMAC-SHA256 of `data` in lower-case hexadecimal digits.
std::string SignString(std::string_view data, std::string_view secretKey);

}  // namespace DrennicSDK::Utilities
