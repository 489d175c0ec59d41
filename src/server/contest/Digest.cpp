/*
 * Turns bytes into their MD5 digest as lowercase hex text through OpenSSL, and throws when the
 * digest call fails.
 */
#include "server/contest/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace server {

std::string Md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("This system's OpenSSL offers no MD5");
    }
    // Padding each byte to two digits keeps the text at 32 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace server
