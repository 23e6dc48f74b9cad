#include "data/storage/stored.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "foundation/util/sdk_util.h"
#include "platform/core/log.h"
#include "platform/text/format.h"

namespace quillmar::stored {
namespace {

namespace prefs = engine::prefs;

/// For a plain entry, stored under its own key, that does not read.
bool Mend(std::string_view key, std::string_view problem, const std::function<void(const std::string&)>& read) {
  return TakeFromBackup(key, key, problem, read);
}

/// The value of an entry kept as text that holds a number in its place; none otherwise. As text, it is read and, when
/// damaged, kept as any other.
std::optional<std::string> NumberInPlaceOfText(std::string_view key) {
  const auto entry = prefs::All().find(key);
  if (entry == prefs::All().end() || std::holds_alternative<std::string>(entry->second)) return std::nullopt;
  return prefs::TextOf(entry->second);
}

struct Truncated {
  int& value;

  void Read(const engine::Json& json, engine::Source&) const { value = Truncate(json); }
  engine::Json Write() const { return value; }
};

}  // namespace

bool TakeFromBackup(std::string_view key, std::string_view storedName, std::string_view problem,
                    const std::function<void(const std::string&)>& read) {
  const auto reads = [&read](const prefs::Value& copy) {
    const std::string* text = std::get_if<std::string>(&copy);
    if (!text) return false;
    try {
      read(*text);
      return true;
    } catch (const std::runtime_error& error) {
      engine::LogWarning("Nor does the backup's copy read: {}", error.what());
      return false;
    }
  };
  return prefs::Mend(storedName, problem, reads, key).has_value();
}

bool DeclareForm(std::function<std::string()> name, Reader read) {
  prefs::Form form{prefs::Form::Kind::kText, [read = std::move(read)](const prefs::Value& value) {
                     try {
                       read(std::get<std::string>(value));
                       return true;
                     } catch (const std::runtime_error&) {
                       return false;
                     }
                   }};
  form.mendedOnRead = false;  // each reader keeps the damaged text under the name its owner knows
  return prefs::Declare(std::move(name), std::move(form));
}

bool DeclareLong(std::string key) {
  return DeclareForm([key] { return key; },
                     [](const std::string& text) {
                       if (!engine::ParseLong(text)) throw std::runtime_error("not a number");
                     });
}

bool DeclareWholeNumber(std::string key) { return prefs::Declare(std::move(key), prefs::WholeNumber()); }

bool GetFlag(std::string_view key, bool fallback) { return prefs::GetInt(key, fallback ? 1 : 0) == 1; }

void SetFlag(std::string_view key, bool value) { prefs::SetInt(key, value ? 1 : 0); }

std::int64_t GetLong(std::string_view key, std::int64_t fallback) {
  if (const std::optional<std::string> damaged = NumberInPlaceOfText(key)) prefs::SetString(key, *damaged);
  const std::string text = prefs::GetString(key);
  if (text.empty()) return fallback;
  if (const auto number = engine::ParseLong(text)) return *number;
  std::int64_t restored = fallback;
  Mend(key, "not a number", [&restored](const std::string& backup) {
    const auto number = engine::ParseLong(backup);
    if (!number) throw std::runtime_error("not a number");
    restored = *number;
  });
  return restored;
}

void SetLong(std::string_view key, std::int64_t value) { prefs::SetString(key, std::to_string(value)); }

engine::DateTime GetTime(std::string_view key) {
  const std::int64_t milliseconds = GetLong(key);
  if (milliseconds == 0) return {};
  return sdk::SdkUtil::timeStamp2DateTime(milliseconds / engine::TimeSpan::kSecond);
}

void SetTime(std::string_view key, engine::DateTime value) { SetLong(key, sdk::SdkUtil::toTimestamp(value)); }

int Truncate(const engine::Json& json) {
  int whole = 0;
  engine::FromJson(engine::Json(std::trunc(json.AsNumber())), whole);
  return whole;
}

void DescribeTruncated(engine::Fields& fields, std::string_view name, int& value) {
  Truncated field{value};
  fields(name, field);
}

bool ReadJson(std::string_view key, const std::function<void(const engine::Json&)>& read) {
  if (const std::optional<std::string> damaged = NumberInPlaceOfText(key)) prefs::SetString(key, *damaged);
  const std::string text = prefs::GetString(key);
  if (text.empty()) return false;
  try {
    read(engine::Json::Parse(text));
    return true;
  } catch (const engine::JsonError& error) {
    return Mend(key, error.what(), [&read](const std::string& backup) { read(engine::Json::Parse(backup)); });
  }
}

}  // namespace quillmar::stored
