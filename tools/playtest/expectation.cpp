/*
 * Tests one expectation about a JSON state and throws Failure if it does not hold. Follow walks
 * the pointer to a value, Holds applies the operation to it, and Has with Matches does the looser
 * search behind "has" and "lacks".
 */
#include "playtest/expectation.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "playtest/arguments.h"

namespace playtest {
namespace {

using engine::Json;

constexpr std::size_t kLongestQuote = 600;

const Json* Inside(const Json& json, const std::string& key) {
  // "~1" must be replaced before "~0": "~01" then becomes "~1", whereas the other order would turn
  // it into "/".
  if (!json.IsArray()) return json.Find(engine::ReplaceAll(engine::ReplaceAll(key, "~1", "/"), "~0", "~"));
  // In an array, a key that is no number becomes -1 and so finds nothing, as does an index past
  // the end.
  const int index = engine::ParseInt(key).value_or(-1);
  return index >= 0 && index < std::ssize(json.items()) ? &json.items()[index] : nullptr;
}

// The result points into `state`, or is null once a key is missing.
const Json* Follow(const Json& state, std::string_view pointer) {
  if (!pointer.starts_with('/')) throw Failure("a pointer begins with /");
  const Json* found = &state;
  for (const std::string& key : engine::Split(pointer.substr(1), "/"))
    if (found) found = Inside(*found, key);
  return found;
}

bool Equal(const Json& a, const Json& b) {
  // Two numbers are compared by value, whatever their JSON form.
  return a.IsNumber() && b.IsNumber() ? a.AsNumber() == b.AsNumber() : a == b;
}

/// Whether the item has all of an object's members, or a member with that value. Paths match by their ending.
bool Matches(const Json& item, const Json& wanted) {
  if (!item.IsObject()) return Equal(item, wanted);
  const auto same = [](const std::string& key, const Json& value, const Json& other) {
    const bool isPath = key == "path" && value.IsText() && other.IsText();
    // The added slash keeps to whole names: "Menu/Play" matches "Play", but "Menu/Replay" does
    // not.
    return Equal(value, other) || (isPath && value.AsText().ends_with("/" + other.AsText()));
  };
  // An empty object matches any object.
  if (wanted.IsObject())
    return std::ranges::all_of(wanted.members(), [&](const auto& m) { return same(m.key, item[m.key], m.value); });
  return std::ranges::any_of(item.members(), [&](const auto& m) { return same(m.key, m.value, wanted); });
}

bool Has(const Json& found, const Json& wanted) {
  if (found.IsArray())
    return std::ranges::any_of(found.items(), [&](const Json& item) { return Matches(item, wanted); });
  // Text asks whether the object has that key; other values are compared with its members.
  if (found.IsObject()) return wanted.IsText() ? found.Find(wanted.AsText()) != nullptr : Matches(found, wanted);
  // A number or null contains nothing, so "lacks" holds for it.
  return found.IsText() && engine::Contains(found.AsText(), wanted.IsText() ? wanted.AsText() : wanted.Dump());
}

bool Holds(const Json& found, std::string_view operation, const Json& wanted) {
  if (operation == "==") return Equal(found, wanted);
  if (operation == "!=") return !Equal(found, wanted);
  if (operation == "has") return Has(found, wanted);
  if (operation == "lacks") return !Has(found, wanted);
  // If either side is not a number, all four orderings are false, so text fails both "<" and ">=".
  const bool numbers = found.IsNumber() && wanted.IsNumber();
  if (operation == "<") return numbers && found.AsNumber() < wanted.AsNumber();
  if (operation == "<=") return numbers && found.AsNumber() <= wanted.AsNumber();
  if (operation == ">") return numbers && found.AsNumber() > wanted.AsNumber();
  if (operation == ">=") return numbers && found.AsNumber() >= wanted.AsNumber();
  throw Failure(fmt::format("\"{}\" is none of == != < <= > >= has lacks", operation));
}

}  // namespace

void Expect(const Json& state, std::string_view pointer, std::string_view operation, const Json& wanted) {
  const Json* found = Follow(state, pointer);
  // A missing value passes only as "== null"; even "!=" and "lacks" throw for it.
  if (!found && operation == "==" && wanted.IsNull()) return;
  if (!found) throw Failure(fmt::format("the state has no {}", pointer));
  if (!Holds(*found, operation, wanted))
    throw Failure(fmt::format("{} is {}", pointer, found->Dump().substr(0, kLongestQuote)));
}

}  // namespace playtest
