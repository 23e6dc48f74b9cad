/*
 * Reads single rows of the show tables: an interval row from comma-separated text, a special row
 * from a JSON object, which can also be written back. The header's constructors call these
 * readers, so a bad interval text still yields a row, marked unused. Member errors are thrown by
 * ReadMember and caught in the special reader; only a non-object reaches the caller.
 */
#include "services/ads_config/show_conditions.h"

#include <limits>

#include "platform/core/log.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace vormeg::sdk {
namespace {

constexpr std::size_t kIntervalParts = 3;

/// Remote tables write a number as a number or as text.
void ReadMember(const engine::Json& member, int& value) {
  if (member.IsNull()) return;
  const auto number = member.IsText() ? engine::ParseDouble(member.AsText()) : member.AsNumber();
  // The negated test also rejects NaN, which fails both comparisons. Casting a double outside
  // int's range would be undefined.
  if (!number || !(*number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max()))
    throw engine::JsonError("not an integer: " + member.Dump());
  value = static_cast<int>(*number);
}

void ReadMember(const engine::Json& member, std::string& value) {
  if (!member.IsNull()) value = member.AsText();
}

}  // namespace

void IntervalLevelShowfull::fromStringData(std::string_view text) {
  // Set first, so that every early return leaves the row unused.
  deltal4Show = -1;
  const auto parts = engine::Split(text, ",");
  if (parts.size() != kIntervalParts) return;
  const auto start = engine::ParseInt(parts[0]), end = engine::ParseInt(parts[1]), every = engine::ParseInt(parts[2]);
  if (!start || !end || !every) return engine::LogWarning("vormsdk: fromStringData ex=not a number in {}", text);
  startlevel = *start;
  endLevel = *end;
  // "1,10,2" stores 2; "10,10,2" keeps -1, since its range is empty.
  if (startlevel < endLevel) deltal4Show = *every;
}

void SpecialConditionShow::fromStringData(const engine::Json& object) {
  if (!object.IsObject()) throw engine::JsonError("a special condition must be an object");
  deltal4Show = 0;
  stepFull.clear();
  stepGift.clear();
  // Members read before a bad one are kept: a bad "delta" leaves the new start and end, with both
  // step texts empty.
  try {
    ReadMember(object["start"], startCon);
    ReadMember(object["end"], endCon);
    ReadMember(object["delta"], deltal4Show);
    ReadMember(object["full"], stepFull);
    ReadMember(object["gift"], stepGift);
  } catch (const engine::JsonError& error) {
    engine::LogWarning("vormsdk: fromStringData ex={}", error.what());
  }
}

std::string SpecialConditionShow::toJsonOb() const {
  auto row = engine::Json::Object({{"start", startCon}, {"end", endCon}, {"delta", deltal4Show}});
  if (HasStepFull()) row.Set("full", stepFull);
  if (HasStepGift()) row.Set("gift", stepGift);
  return row.Dump();
}

}  // namespace vormeg::sdk
