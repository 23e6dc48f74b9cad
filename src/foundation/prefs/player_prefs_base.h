#pragma once

#include <string>
#include <string_view>

#include "foundation/sdk.h"
#include "platform/storage/prefs.h"

namespace vormeg::sdk {

/// The SDK's accessor of plain preference entries. Keys and values are stored as they are given.
class PlayerPrefsBase {
 public:
  static PlayerPrefsBase& Instance() {
    static PlayerPrefsBase instance;
    return instance;
  }

  int getInt(std::string_view key, int valdef) const { return engine::prefs::GetInt(key, valdef); }
  float getFloat(std::string_view key, float valdef) const { return engine::prefs::GetFloat(key, valdef); }
  std::string getString(std::string_view key, std::string_view valdef) const {
    return engine::prefs::GetString(key, valdef);
  }

  void setInt(std::string_view key, int val) { engine::prefs::SetInt(key, val); }
  void setFloat(std::string_view key, float val) { engine::prefs::SetFloat(key, val); }
  void setString(std::string_view key, std::string_view val) { engine::prefs::SetString(key, val); }

  bool HasKey(std::string_view key) const { return engine::prefs::HasKey(key); }
  /// The name under which a key is stored.
  std::string getKey(std::string_view key) const { return std::string(key); }
};

}  // namespace vormeg::sdk
