#include "data/storage/stored.h"

#include <cmath>

#include "foundation/util/sdk_util.h"
#include "platform/core/log.h"
#include "platform/text/format.h"

namespace quillmar::stored {
namespace {

namespace prefs = engine::prefs;

void SetAside(std::string_view key, std::string_view problem) {
  KeepBroken(key, prefs::GetString(key), problem);
  prefs::DeleteKey(key);
}

struct Truncated {
  int& value;

  void Read(const engine::Json& json, engine::Source&) const { value = Truncate(json); }
  engine::Json Write() const { return value; }
};

}  // namespace

void KeepBroken(std::string_view key, std::string_view text, std::string_view problem) {
  const std::string brokenKey = std::string(key) + ".broken";
  engine::LogWarning("The saved entry \"{}\" cannot be read ({}); it is kept as \"{}\"", key, problem, brokenKey);
  prefs::SetString(brokenKey, text);
}

bool GetFlag(std::string_view key, bool fallback) { return prefs::GetInt(key, fallback ? 1 : 0) == 1; }

void SetFlag(std::string_view key, bool value) { prefs::SetInt(key, value ? 1 : 0); }

std::int64_t GetLong(std::string_view key, std::int64_t fallback) {
  const std::string text = prefs::GetString(key);
  if (text.empty()) return fallback;
  if (const auto number = engine::ParseLong(text)) return *number;
  SetAside(key, "not a number");
  return fallback;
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
  const std::string text = prefs::GetString(key);
  if (text.empty()) return false;
  try {
    read(engine::Json::Parse(text));
    return true;
  } catch (const engine::JsonError& error) {
    SetAside(key, error.what());
    return false;
  }
}

}  // namespace quillmar::stored
