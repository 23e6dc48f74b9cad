/*
 * Reads JSON into described fields and says where a value went wrong. Fields hands out members by
 * name and marks them, so that Finish can report the leftovers; Source keeps the stack of keys
 * being read. The readers in detail simply throw, and Enter decides what follows: authored content
 * gets a logged error and loading goes on, while for other input the exception travels to the
 * caller.
 */
#include "platform/core/fields.h"

#include <fmt/format.h>

#include <utility>

namespace engine {

void Source::Fail(std::string_view problem) const {
  std::string where;
  for (const std::string_view key : place)
    if (!key.empty()) where += fmt::format("{}{}", where.empty() ? "" : ".", key);
  const std::string message = where.empty() ? std::string(problem) : fmt::format("{}: {}", where, problem);
  if (!authored) throw JsonError(message);
  ReportContentError(fmt::format("{}: {}", file, message));
}

// Reads one value with its key on the stack. For input that is not authored, each level puts its
// own key before the message as the exception passes, giving "unit: size: expected [x, y]".
void Source::Enter(std::string_view key, const Json& json, void* value, void (*read)(const Json&, void*, Source&)) {
  place.push_back(key);
  try {
    read(json, value, *this);
  } catch (const std::runtime_error& error) {
    if (!authored) {
      // The key must come off before the throw, or the stack would be wrong for whoever catches
      // it.
      place.pop_back();
      throw JsonError(fmt::format("{}: {}", key, error.what()));
    }
    // Runs while the key is still on the stack, since Fail builds the place from it.
    Fail(error.what());
  }
  place.pop_back();
}

// Keeps pointers to the input and the source, so both must outlive this object. There is one mark
// for each member.
Fields::Fields(const Json& input, Source& source) : input(&input), source(&source), taken(input.members().size()) {}

void Fields::Fail(std::string_view problem) const {
  if (source) source->Fail(problem);
}

void Fields::Finish() const {
  // Unknown fields are reported for authored content only; other records may carry more than is
  // read.
  if (!input || !source->isAuthored()) return;
  for (std::size_t i = 0; i < taken.size(); ++i)
    if (!taken[i]) Fail(fmt::format("unknown field \"{}\"", input->members()[i].key));
}

// Returns the first member of that name and marks it; a second one with the same key would stay
// unmarked and be reported by Finish.
const Json* Fields::Take(std::string_view name) {
  const auto& members = input->members();
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].key != name) continue;
    taken[i] = true;
    return &members[i].value;
  }
  return nullptr;
}

Tracked* Fields::BindByName(std::string_view name, Source::Accepts accepts, bool required) {
  Tracked* target = source->FindTarget(name, accepts, true);
  // In authored content Fail returns, so callers can get null even for a required target.
  if (!target && required) Fail(fmt::format("{0}: no descendant \"{0}\" of the right kind", name));
  return target;
}

namespace detail {
namespace {

/// Records from other programs sometimes quote their numbers.
Json Unquoted(const Json& json) { return json.IsText() ? Json::TryParse(json.AsText()).value_or(json) : json; }

}  // namespace

// In all these readers the conversion comes before the assignment, so a value that cannot be read
// leaves the field as it was.
void ReadPlain(const Json& json, bool& value) { value = json.IsNumber() ? json.AsNumber() != 0 : json.AsBool(); }
void ReadPlain(const Json& json, std::int64_t& value) { value = Unquoted(json).AsInteger(); }
void ReadPlain(const Json& json, double& value) { value = Unquoted(json).AsNumber(); }
void ReadPlain(const Json& json, Name& value) { value = json.AsText(); }
void ReadPlain(const Json& json, Json& value) { value = json; }
// A number is taken as its JSON text, so an id may be written without quotes.
void ReadPlain(const Json& json, std::string& value) { value = json.IsNumber() ? json.Dump() : json.AsText(); }

void ReadPlain(const Json& json, int& value) {
  const std::int64_t whole = Unquoted(json).AsInteger();
  // Checked in 64 bits first; 3000000000 is refused where a plain cast would change it.
  if (!std::in_range<int>(whole)) throw JsonError("the number is too large");
  value = static_cast<int>(whole);
}

void ReadPlain(const Json& json, float& value) {
  const float number = Unquoted(json).AsFloat();
  if (!std::isfinite(number)) throw JsonError("the number is too large");
  value = number;
}

void ReadPlain(const Json& json, Vec2& value) {
  // One number serves both axes: 2 means [2, 2].
  if (json.IsNumber()) {
    value = {json.AsFloat(), json.AsFloat()};
    return;
  }
  if (json.items().size() != 2) throw JsonError("expected [x, y]");
  value = {json.items()[0].AsFloat(), json.items()[1].AsFloat()};
}

void ReadPlain(const Json& json, Vec3& value) {
  const auto& items = json.items();
  if (items.size() != 2 && items.size() != 3) throw JsonError("expected [x, y] or [x, y, z]");
  value = {items[0].AsFloat(), items[1].AsFloat(), items.size() == 3 ? items[2].AsFloat() : 0};
}

void ReadPlain(const Json& json, Color& value) {
  const auto color = Color::Parse(json.AsText());
  if (!color) throw JsonError(fmt::format("\"{}\" is no colour", json.AsText()));
  value = *color;
}

// Returns the value of an enum, given its names by position, with empty ones for unused values. A
// number is returned as it stands, without a look at the names.
int ReadEnum(const Json& json, std::span<const std::string_view> names) {
  int number = 0;
  if (!json.IsText()) {
    ReadPlain(json, number);
    return number;
  }
  // Content writes the engine's own kTopLeft as "top-left" or "topLeft".
  const auto folded = [](std::string_view text) {
    std::string letters;
    for (const char c : text)
      if (c != '-' && c != '_') letters += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return letters;
  };
  const std::string& text = json.AsText();
  // The exact spelling goes first. Empty text is excluded because it would match the empty name of
  // an unused value.
  if (const auto exact = std::find(names.begin(), names.end(), text); exact != names.end() && !text.empty())
    return static_cast<int>(exact - names.begin());
  for (const std::string_view name : names) {
    // "top-left" and "kTopLeft" without its k both fold to "topleft". The counter advances with
    // the names, unused ones included, so it equals the value.
    if (name.starts_with('k') && folded(name.substr(1)) == folded(text)) return number;
    ++number;
  }
  std::vector<std::string_view> known(names.begin(), names.end());
  // Unused values would otherwise show up as blanks in the message.
  std::erase(known, "");
  throw JsonError(fmt::format("\"{}\" is none of {}", text, fmt::join(known, ", ")));
}

Tracked* ReadTarget(const Json& json, Source& source, Source::Accepts accepts) {
  // Null is a valid way to name no target, whereas a name that finds nothing is an error.
  if (json.IsNull()) return nullptr;
  Tracked* target = source.FindTarget(json.AsText(), accepts, false);
  if (!target) throw JsonError(fmt::format("no object \"{}\" of the right kind", json.AsText()));
  return target;
}

std::optional<std::string_view> WildcardParent(const Json& json) {
  if (!json.IsText() || !json.AsText().ends_with("/*")) return std::nullopt;
  return std::string_view(json.AsText()).substr(0, json.AsText().size() - 2);
}

}  // namespace detail
}  // namespace engine
