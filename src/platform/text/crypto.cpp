/*
 * Computes SHA-1 digests, AES-256 encryption and Base64 over byte strings by calling OpenSSL. Both
 * AES directions share one routine, which differs only in a flag. Decryption and Base64 decoding
 * give none for input that does not read, while a key of the wrong size throws.
 */
#include "platform/text/crypto.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t kAesBlockBytes = 16;
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The values are passed straight to EVP_CipherInit_ex, where 1 encrypts and 0 decrypts.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::optional<std::string> RunAes(std::string_view bytes, std::string_view key, Direction direction) {
  if (key.size() != kAesKeyBytes) throw std::invalid_argument(fmt::format("a key takes {} bytes", kAesKeyBytes));
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so 16 bytes encrypt to 32; the spare block is cut off below.
  std::string result(bytes.size() + kAesBlockBytes, '\0');
  int body = 0;
  int tail = 0;
  if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_256_ecb(), nullptr, In(key), nullptr, direction) ||
      !EVP_CipherUpdate(cipher.get(), Out(result), &body, In(bytes), static_cast<int>(bytes.size())) ||
      !EVP_CipherFinal_ex(cipher.get(), Out(result) + body, &tail)) {
    // When decrypting, this is a length that is no multiple of 16 or padding that does not check
    // out.
    return std::nullopt;
  }
  result.resize(body + tail);
  return result;
}

}  // namespace

std::string Sha1Hex(std::string_view bytes) {
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
  SHA1(In(bytes), bytes.size(), digest.data());
  std::string text;
  for (const unsigned char byte : digest) text += fmt::format("{:02x}", byte);
  return text;
}

std::string AesEncrypt(std::string_view bytes, std::string_view key) { return RunAes(bytes, key, kEncrypt).value(); }

std::optional<std::string> AesDecrypt(std::string_view bytes, std::string_view key) {
  return RunAes(bytes, key, kDecrypt);
}

std::string ToBase64(std::string_view bytes) {
  // The extra byte takes the NUL that EVP_EncodeBlock writes: 4 bytes need 8 digits, so 9 are
  // reserved and 8 kept.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
  const std::size_t padding = text.size() - digits.size();
  if (text.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(kBase64Digits) != digits.npos)
    return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  if (!text.empty() && EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size())) < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes: "QQ==" decodes to 3, of which 1 is kept.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace engine
