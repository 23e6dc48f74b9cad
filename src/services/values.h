#pragma once

#include <string>
#include <string_view>

#include "foundation/sdk.h"
#include "platform/core/json.h"
#include "platform/text/date_time.h"

// Conversions that the services share.

namespace vormeg::sdk {

/// A number, rounded half to even, or a text that holds an integer. Throws JsonError for anything else.
int ToInt(const engine::Json& value);
/// Reads an object with the SDK's forgiving decoder. Throws JsonError for anything else.
engine::Json DecodeObject(std::string_view text);
/// Throws JsonError for a member that is there but is no text.
std::string TextOr(const engine::Json& object, std::string_view key, std::string_view fallback = {});

/// The number by which saves know a day. The last day of a leap year shares its number with the next.
inline int DayNumber(engine::DateTime date) { return date.Year() * 365 + date.DayOfYear(); }

}  // namespace vormeg::sdk
