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

namespace {

/// A text that `read` reads without throwing.
prefs::Form ReadBy(Reader read) {
  prefs::Form form{prefs::Form::Kind::kText, [read = std::move(read)](const prefs::Value& value) {
                     try {
                       read(std::get<std::string>(value));
                       return true;
                     } catch (const std::runtime_error&) {
                       return false;
                     }
                   }};
  form.mendedOnRead = false;  // each reader mends the text where it reads it, and logs why it did not read
  return form;
}

}  // namespace

bool DeclareForm(std::function<std::string()> name, Reader read) {
  return prefs::Declare(std::move(name), ReadBy(std::move(read)));
}

bool DeclareForm(std::string key, Reader read) { return prefs::Declare(std::move(key), ReadBy(std::move(read))); }

bool DeclareTime(std::string key, engine::TimeSpan reachBack) {
  return DeclareForm(std::move(key), [reachBack](const std::string& text) {
    const auto milliseconds = engine::ParseLong(text);
    if (!milliseconds) throw std::runtime_error("not a number");
    const engine::DateTime moment = engine::DateTime::FromUnixMilliseconds(*milliseconds);
    if (moment.UnixMilliseconds() != *milliseconds) throw std::runtime_error("beyond the calendar");
    if (!prefs::InPlayTime(moment, reachBack)) {
      throw std::runtime_error("before the game's first start or ahead of the clock");
    }
  });
}

bool DeclareWholeNumber(std::string key) { return prefs::Declare(std::move(key), prefs::WholeNumber()); }

bool GetFlag(std::string_view key, bool fallback) { return prefs::GetInt(key, fallback ? 1 : 0) == 1; }

void SetFlag(std::string_view key, bool value) { prefs::SetInt(key, value ? 1 : 0); }

std::int64_t GetLong(std::string_view key, std::int64_t fallback) {
  const auto entry = prefs::All().find(key);
  if (entry == prefs::All().end()) return fallback;
  const prefs::Form* form = prefs::FormOf(key, false);
  std::int64_t number = fallback;
  const auto reads = [form, &number](const std::string& text) {
    if (form && !form->Accepts(text)) throw std::runtime_error("not in its declared form");
    const auto parsed = engine::ParseLong(text);
    if (!parsed) throw std::runtime_error("not a number");
    number = *parsed;
  };
  try {
    // The game writes it as text: a number in its place is no value it wrote, even one that would read as a time.
    const std::string* text = std::get_if<std::string>(&entry->second);
    if (!text) throw std::runtime_error("a number in place of its text");
    reads(*text);
  } catch (const std::runtime_error& error) {
    Mend(key, error.what(), reads);
  }
  return number;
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
  if (!prefs::HasKey(key)) return false;
  if (const std::optional<std::string> damaged = NumberInPlaceOfText(key)) prefs::SetString(key, *damaged);
  // Its declared form says what reads, the empty text and a record that holds nothing among them.
  const prefs::Form* form = prefs::FormOf(key, false);
  const auto reads = [&read, form](const std::string& text) {
    if (form && !form->Accepts(text)) throw engine::JsonError("not in its declared form");
    read(engine::Json::Parse(text));
  };
  try {
    reads(prefs::GetString(key));
    return true;
  } catch (const engine::JsonError& error) {
    return Mend(key, error.what(), reads);
  }
}

}  // namespace quillmar::stored
