#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/json.h"

namespace engine {

/// The values a player or an operator may change without rebuilding. content/settings.json holds every default.
namespace settings {

using Value = std::variant<bool, int, float, std::string>;

/// Reads the defaults and lays `overrideFile` over them (empty: none). Throws std::runtime_error with one line that
/// names the file and the setting when one is unknown, has no default or has a bad value. Without this call a setting
/// reads as its default.
void Load(const std::string& overrideFile = {});

/// Overrides one setting, as a line of a settings file would. Throws std::runtime_error for a bad name or value.
void Set(std::string_view name, const Json& value);

/// One line for each setting: its name and its help.
std::string Help();

/// Whether cheat keys and debug panels are on.
bool Developer();

}  // namespace settings

/// Asks for a text setting of exactly this many bytes.
struct ExactLength {
  explicit ExactLength(std::size_t bytes) : bytes(bytes) {}
  std::size_t bytes;
};

/// The part of a Setting that does not depend on its type.
class SettingBase {
 public:
  SettingBase(const SettingBase&) = delete;
  SettingBase& operator=(const SettingBase&) = delete;
  /// A setting that ends is no longer declared, so that it can be declared again.
  ~SettingBase();

 protected:
  SettingBase(std::string_view name, std::string_view help, settings::Value kind, std::vector<std::string> choices,
              std::size_t length = 0);
  const settings::Value& Current() const;

 private:
  std::string name;
};

/// Declares a setting of type bool, int, float or std::string. Declare it once, at namespace scope beside the code that
/// uses it, and give it a default in content/settings.json:
///
///     const engine::Setting<std::string> kOutcome{"store.outcome", "How a test purchase ends.", {"ask", "fail"}};
template <class T>
class Setting : public SettingBase {
 public:
  /// A text setting with `choices` accepts nothing else.
  Setting(std::string_view name, std::string_view help, std::vector<std::string> choices = {})
      : SettingBase(name, help, T{}, std::move(choices)) {}
  Setting(std::string_view name, std::string_view help, ExactLength length)
      : SettingBase(name, help, T{}, {}, length.bytes) {}

  const T& Get() const { return std::get<T>(Current()); }
};

}  // namespace engine
