/*
 * Takes a script line apart from the front. The unread part is kept trimmed in `rest`, so an empty
 * `rest` means the line is used up. Reading methods shorten it, while the const ones only look
 * ahead.
 */
#include "playtest/arguments.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "platform/core/json.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace playtest {

Arguments::Arguments(std::string_view line) : rest(engine::Trim(line)) {}

std::size_t Arguments::WordLength() const {
  if (!NextIsQuoted()) return std::min(rest.find_first_of(" \t"), rest.size());
  // A backslash skips the character after it, so an escaped quote does not end the word. The
  // length counts both quotes: "a\"b" gives 6.
  for (std::size_t i = 1; i < rest.size(); i += rest[i] == '\\' ? 2 : 1)
    if (rest[i] == '"') return i + 1;
  throw Failure("a closing quote is missing");
}

bool Arguments::NextIsNumber() const { return engine::ParseDouble(rest.substr(0, WordLength())).has_value(); }

std::string Arguments::Word() {
  if (empty()) throw Failure("an argument is missing");
  const std::string word = rest.substr(0, WordLength());
  rest = engine::Trim(rest.substr(word.size()));
  // The quotes were kept until here so that the JSON parser can undo the escapes.
  return word.starts_with('"') ? engine::Json::Parse(word).AsText() : word;
}

double Arguments::Number() {
  const std::string word = Word();
  const std::optional<double> number = engine::ParseDouble(word);
  if (!number || !std::isfinite(*number)) throw Failure(fmt::format("\"{}\" is not a number", word));
  return *number;
}

float Arguments::Seconds(std::optional<float> otherwise) {
  // The default covers only a missing word; a malformed one still throws in Number.
  if (empty() && otherwise) return *otherwise;
  const double seconds = Number();
  if (seconds < 0) throw Failure("a time cannot be negative");
  return static_cast<float>(seconds);
}

std::string Arguments::Rest() {
  if (empty()) throw Failure("an argument is missing");
  return std::exchange(rest, {});
}

void Arguments::Finish() const {
  if (!empty()) throw Failure(fmt::format("\"{}\" is one argument too many", rest));
}

}  // namespace playtest
