/*
 * Stores preferences under hashed names with encrypted values. A write turns the value into text,
 * encrypts it and files it under the SHA-1 of a salt and the key; a read computes the same name,
 * decrypts the text and parses it, and gives the default if a step fails. Each type has its own
 * salt, which lets one key hold a text, a whole number, a fraction and a switch side by side. The
 * salts and the encryption key are settings, and entries written under one value are not found or
 * not readable under another.
 */
#include "foundation/prefs/sprefs.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/text/crypto.h"
#include "platform/text/format.h"

namespace vormeg::sdk {
namespace {

using TextSetting = engine::Setting<std::string>;

const TextSetting ENCRYPTION_KEY{"prefs.encryptionKey",
                                 "The key of protected entries. Saves made with another key lose them.",
                                 engine::ExactLength(engine::kAesKeyBytes)};
const TextSetting STRING_SALT{"prefs.stringSalt", "Salt of the names of protected texts."};
const TextSetting INT_SALT{"prefs.intSalt", "Salt of the names of protected whole numbers."};
const TextSetting FLOAT_SALT{"prefs.floatSalt", "Salt of the names of protected fractions."};
const TextSetting BOOL_SALT{"prefs.boolSalt", "Salt of the names of protected switches."};
// HasKey and DeleteKey walk this list, so the salt of a new type must be added here or both would
// miss its entries.
const std::array kSalts{&STRING_SALT, &INT_SALT, &FLOAT_SALT, &BOOL_SALT};

// Empty input gives an empty text, while bad Base64 or a failed decryption gives nullopt. Read
// turns that nullopt into its fallback, Decrypt into an exception.
std::optional<std::string> TryDecrypt(std::string_view value) {
  if (value.empty()) return std::string();
  const std::optional<std::string> bytes = engine::FromBase64(value);
  return bytes ? engine::AesDecrypt(*bytes, ENCRYPTION_KEY.Get()) : std::nullopt;
}

// The hash cannot be turned back into the key, so an entry is found only by computing the same
// name again from the same salt and key.
std::string NameFor(const TextSetting& salt, std::string_view key) {
  return Cryptor::Hash(salt.Get() + std::string(key));
}

void Write(const TextSetting& salt, std::string_view key, std::string_view text) {
  engine::prefs::SetString(NameFor(salt, key), Cryptor::Encrypt(text));
}

std::string Read(const TextSetting& salt, std::string_view key, std::string_view fallback = {}) {
  const std::string name = NameFor(salt, key);
  // The HasKey test keeps a missing entry apart from a stored empty text: the first gives the
  // fallback, the second stays empty.
  const auto text = engine::prefs::HasKey(name) ? TryDecrypt(engine::prefs::GetString(name)) : std::nullopt;
  return text.value_or(std::string(fallback));
}

}  // namespace

std::string Cryptor::GetSha1Hash(std::string_view strToEncrypt) { return engine::Sha1Hex(strToEncrypt); }

std::string Cryptor::Encrypt(std::string_view value) {
  return value.empty() ? std::string() : engine::ToBase64(engine::AesEncrypt(value, ENCRYPTION_KEY.Get()));
}

std::string Cryptor::Decrypt(std::string_view value) {
  if (const std::optional<std::string> text = TryDecrypt(value)) return *text;
  throw std::runtime_error("the text cannot be deciphered");
}

void SPrefs::SetString(std::string_view key, std::string_view value) { Write(STRING_SALT, key, value); }
// Numbers travel as text: 25 is stored as the cipher of "25", which GetInt parses back.
void SPrefs::SetInt(std::string_view key, int value) { Write(INT_SALT, key, std::to_string(value)); }
void SPrefs::SetFloat(std::string_view key, float value) { Write(FLOAT_SALT, key, engine::FloatText(value)); }
void SPrefs::SetBool(std::string_view key, bool value) { Write(BOOL_SALT, key, value ? "1" : "0"); }

std::string SPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Read(STRING_SALT, key, defaultValue);
}

int SPrefs::GetInt(std::string_view key, int defaultValue) {
  // Read gets no fallback here, so a missing entry reaches the parser as an empty text, and the
  // caller's default applies when parsing yields nothing.
  return engine::ParseInt(Read(INT_SALT, key)).value_or(defaultValue);
}

float SPrefs::GetFloat(std::string_view key, float defaultValue) {
  return engine::ParseFloat(Read(FLOAT_SALT, key)).value_or(defaultValue);
}

bool SPrefs::GetBool(std::string_view key, bool defaultValue) {
  // The default takes the same path as a stored number, as 1 or 0, and any number but 0 reads as
  // true.
  return engine::ParseInt(Read(BOOL_SALT, key)).value_or(defaultValue ? 1 : 0) != 0;
}

std::string SPrefs::GetCipherText(std::string_view key) {
  const auto entry = engine::prefs::All().find(StoredName(key));
  return entry == engine::prefs::All().end() ? std::string() : engine::prefs::TextOf(entry->second);
}

std::string SPrefs::StoredName(std::string_view key) { return NameFor(STRING_SALT, key); }

bool SPrefs::HasKey(std::string_view key) {
  // The key alone does not tell its type, so the name under each salt is tried and one hit is
  // enough.
  return std::ranges::any_of(kSalts,
                             [key](const TextSetting* salt) { return engine::prefs::HasKey(NameFor(*salt, key)); });
}

void SPrefs::DeleteKey(std::string_view key) {
  // Drops the entries of all types: deleting a key that was set as a number also removes a text
  // set under it.
  for (const TextSetting* salt : kSalts) engine::prefs::DeleteKey(NameFor(*salt, key));
}

void SPrefs::DeleteAll() { engine::prefs::DeleteAll(); }
void SPrefs::Save() { engine::prefs::Save(); }

}  // namespace vormeg::sdk
