#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kAesKeyBytes = 32;

/// The digest as 40 lower-case hexadecimal digits.
std::string Sha1Hex(std::string_view bytes);

/// AES-256 in ECB mode with PKCS#7 padding. Both throw std::invalid_argument for a key of the wrong length.
std::string AesEncrypt(std::string_view bytes, std::string_view key);
std::optional<std::string> AesDecrypt(std::string_view bytes, std::string_view key);

/// Standard Base64, with padding.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace engine
