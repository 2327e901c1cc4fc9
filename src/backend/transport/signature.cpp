#include "backend/transport/signature.h"

#include <array>

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace DrennicSDK::Utilities {

std::string SignString(std::string_view data, std::string_view secretKey) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    // To OpenSSL a null key is a missing one, not an empty one.
    HMAC(EVP_sha256(), secretKey.empty() ? "" : secretKey.data(), static_cast<int>(secretKey.size()),
         reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace DrennicSDK::Utilities
