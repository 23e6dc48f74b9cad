/*
 * Converts loosely typed JSON into plain values, and throws JsonError where a value does not fit.
 */
#include "services/values.h"

#include <cmath>
#include <limits>

#include "foundation/text/json_decoder.h"
#include "platform/text/format.h"

namespace vormeg::sdk {

int ToInt(const engine::Json& value) {
  if (value.IsBool()) return value.AsBool();
  // The range is tested before the cast, which would be undefined for a larger number. NaN fails
  // the test too, and ends in the throw.
  if (value.IsNumber() && std::abs(value.AsNumber()) <= std::numeric_limits<int>::max())
    return static_cast<int>(std::nearbyint(value.AsNumber()));
  if (const auto number = value.IsText() ? engine::ParseInt(value.AsText()) : std::nullopt) return *number;
  throw engine::JsonError("not an integer: " + value.Dump());
}

engine::Json DecodeObject(std::string_view text) {
  engine::Json object = MyJson::JsonDecoder::DecodeText(text);
  if (!object.IsObject()) throw engine::JsonError("not a JSON object");
  return object;
}

std::string TextOr(const engine::Json& object, std::string_view key, std::string_view fallback) {
  // An explicit null takes the fallback, but an empty text is returned as it is.
  return object[key].IsNull() ? std::string(fallback) : object[key].AsText();
}

}  // namespace vormeg::sdk
