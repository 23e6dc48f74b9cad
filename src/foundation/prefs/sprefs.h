#pragma once

#include <string>
#include <string_view>

#include "foundation/sdk.h"

namespace vormeg::sdk {

/// The digest and the cipher of the protected preferences.
class Cryptor {
 public:
  static std::string Hash(std::string_view value) { return GetSha1Hash(value); }
  static std::string GetSha1Hash(std::string_view strToEncrypt);
  /// Base64 cipher text. The empty text stays empty, both ways.
  static std::string Encrypt(std::string_view value);
  /// Throws std::runtime_error for anything Encrypt did not make.
  static std::string Decrypt(std::string_view value);
};

/// Preferences whose names and values cannot be read or edited by hand. A key exists once for each type, and an entry
/// that does not decipher reads as the default.
class SPrefs {
 public:
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetBool(std::string_view key, bool value);

  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static bool GetBool(std::string_view key, bool defaultValue = false);

  /// A text entry as it is stored, whether or not it deciphers, and a number in its place as text; empty when there is
  /// none.
  static std::string GetCipherText(std::string_view key);
  /// The name under which a text entry is stored.
  static std::string StoredName(std::string_view key);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  /// Clears every preference, protected or not.
  static void DeleteAll();
  static void Save();
};

}  // namespace vormeg::sdk
