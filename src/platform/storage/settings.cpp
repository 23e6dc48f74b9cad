/*
 * Keeps one registry of the declared settings by name, which the SettingBase constructor fills and
 * its destructor empties. Defaults and overrides alike pass through ReadValue, which checks them
 * against the declaration. Load gives every setting its default and then lays the overrides on
 * top; a setting read without a value fetches its default and keeps it. Clearing the scene drops
 * the values but not the declarations.
 */
#include "platform/storage/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/core/content.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"

namespace engine {
namespace {

using settings::Value;

constexpr std::string_view kDefaultsPath = "settings";

struct Declaration {
  std::string help;
  // Only which alternative it holds matters: ReadValue picks the JSON reader by it.
  Value kind;
  std::vector<std::string> choices;
  std::size_t length = 0;
  std::optional<Value> value;  ///< None until it is read or set.
};

// Built at the first call, because settings at namespace scope in other source files register in
// no fixed order.
std::map<std::string, Declaration, std::less<>>& Declarations() {
  static std::map<std::string, Declaration, std::less<>> declarations;
  return declarations;
}

// A length of 0 means no limit. Otherwise bytes are counted: with 4, "abcd" passes and "abc"
// throws.
std::string ReadText(const Declaration& setting, const Json& json) {
  const std::string& text = json.AsText();
  if (!setting.choices.empty() && std::ranges::count(setting.choices, text) == 0) {
    throw JsonError("expected one of " + Join(setting.choices, ", "));
  }
  if (setting.length > 0 && text.size() != setting.length) {
    throw JsonError(fmt::format("expected {} characters", setting.length));
  }
  return text;
}

// The range is checked before the cast, so 2147483648 throws where int has 32 bits, instead of
// wrapping.
int ReadInt(const Json& json) {
  if (!std::in_range<int>(json.AsInteger())) throw JsonError("the number is too large");
  return static_cast<int>(json.AsInteger());
}

Value ReadValue(std::string_view name, const Json& json) {
  const auto found = Declarations().find(name);
  if (found == Declarations().end()) throw std::runtime_error(fmt::format("\"{}\" is not a setting", name));
  const Declaration& setting = found->second;
  // The readers' errors don't know the setting, so its name is added here; InFile then puts the
  // file before it.
  try {
    if (std::holds_alternative<bool>(setting.kind)) return json.AsBool();
    if (std::holds_alternative<int>(setting.kind)) return ReadInt(json);
    if (std::holds_alternative<float>(setting.kind)) return json.AsFloat();
    return ReadText(setting, json);
  } catch (const JsonError& error) {
    throw std::runtime_error(fmt::format("setting \"{}\": {}", name, error.what()));
  }
}

/// Runs `work`, and puts the file's name before any problem.
template <class Work>
auto InFile(std::string_view file, Work work) {
  try {
    return work();
  } catch (const std::runtime_error& error) {
    throw ContentError(fmt::format("{}: {}", file, error.what()));
  }
}

Value DefaultOf(std::string_view name, const Json& defaults) {
  return InFile("content/settings.json", [&] {
    if (!defaults.Find(name)) throw std::runtime_error(fmt::format("setting \"{}\" has no default", name));
    return ReadValue(name, defaults[name]);
  });
}

// Two passes: the first finds settings without a good default, the second finds entries that no
// setting declares.
void CheckDefaults(const std::string& path) {
  const Json defaults = ReadContentJson(path);
  for (const auto& [name, setting] : Declarations()) DefaultOf(name, defaults);
  for (const auto& [name, value] : defaults.members()) DefaultOf(name, defaults);
}

const bool kChecked = RegisterContentCheck(std::string(kDefaultsPath), CheckDefaults);
/// Every setting reads as its default again.
const bool kCleared = Scene::WhenCleared([] {
  for (auto& [name, setting] : Declarations()) setting.value.reset();
});
const Setting<bool> kDeveloper{"developer", "Switches on cheat keys and debug panels."};

}  // namespace

SettingBase::SettingBase(std::string_view name, std::string_view help, Value kind, std::vector<std::string> choices,
                         std::size_t length)
    : name(name) {
  // A second declaration leaves the first in place: emplace does not overwrite, and a constructor
  // that throws never runs the destructor that would erase the name.
  if (!Declarations()
           .emplace(name, Declaration{std::string(help), std::move(kind), std::move(choices), length})
           .second) {
    throw std::logic_error(fmt::format("the setting \"{}\" is declared twice", name));
  }
}

SettingBase::~SettingBase() { Declarations().erase(name); }

// The reference points into the registry: Set and Load change what it shows, and it dangles once
// the scene is cleared or the setting ends.
const Value& SettingBase::Current() const {
  std::optional<Value>& value = Declarations().at(name).value;
  if (!value) value = DefaultOf(name, ReadContentJson(kDefaultsPath));
  return *value;
}

namespace settings {

void Load(const std::string& overrideFile) {
  const Json defaults = ReadContentJson(kDefaultsPath);
  // This also replaces whatever an earlier Set stored.
  for (auto& [name, setting] : Declarations()) setting.value = DefaultOf(name, defaults);
  if (overrideFile.empty()) return;
  const std::string text = files::Read(overrideFile);
  InFile(overrideFile, [&text] {
    const Json overrides = Json::Parse(text);
    // Entries apply one by one, so those before a bad one stay set when it throws.
    for (const auto& [name, value] : overrides.members()) Set(name, value);
  });
}

void Set(std::string_view name, const Json& value) {
  // Checked before anything is stored: a bad value leaves the old one, and an unknown name throws
  // before the lookup below.
  Value checked = ReadValue(name, value);
  Declarations().find(name)->second.value = std::move(checked);
}

std::string Help() {
  std::string text;
  for (const auto& [name, setting] : Declarations()) {
    const std::string choices = setting.choices.empty() ? "" : fmt::format(" ({})", Join(setting.choices, ", "));
    // Names are padded to 28 columns, so "developer" gets 19 spaces before the separating one.
    text += fmt::format("  {:<28} {}{}\n", name, setting.help, choices);
  }
  return text;
}

bool Developer() { return kDeveloper.Get(); }

}  // namespace settings
}  // namespace engine
