/*
 * Holds a JSON value as a kind tag beside separate slots for the payloads, with the slots a kind
 * does not use left at their defaults. Typed reads go through Require, which throws JsonError on a
 * mismatch, while Find and operator[] treat a mismatch as a missing member. Set and Append first
 * turn a null value into a container, so a tree can be grown from an empty Json.
 */
#include "platform/core/json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace engine {

Json::Json() = default;
Json::Json(bool value) : type(Kind::kBool), integer(value) {}
// Fills `real` as well, so AsNumber and comparisons across number kinds need no conversion; beyond
// 2^53 that copy may be rounded.
Json::Json(std::int64_t value) : type(Kind::kInteger), integer(value), real(static_cast<double>(value)) {}
Json::Json(double value) : type(Kind::kReal), real(value) {}
Json::Json(float value) : type(Kind::kReal) {
  char digits[32];
  // Goes through the shortest decimal digits: widening 0.1f directly would give about
  // 0.10000000149, while reading back "0.1" gives the double nearest to 0.1.
  std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, real);
}
Json::Json(std::string value) : type(Kind::kText), text(std::move(value)) {}
Json::Json(std::string_view value) : type(Kind::kText), text(value) {}
Json::Json(const char* value) : type(Kind::kText), text(value) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json& other) { return *this = Json(other); }  // `other` may lie inside this value
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::vector<Json> items) {
  Json array;
  array.type = Kind::kArray;
  array.elements = std::move(items);
  return array;
}

Json Json::Object() { return Object({}); }

Json Json::Object(std::vector<Member> members) {
  Json object;
  object.type = Kind::kObject;
  object.fields = std::move(members);
  return object;
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

void Json::Require(Kind wanted) const {
  // Indexed by Kind, so the order must follow the enum.
  static constexpr const char* kWords[] = {"null",   "true or false", "a whole number", "a number",
                                           "a text", "a list",        "an object"};
  if (type == wanted) return;
  throw JsonError(
      fmt::format("expected {}, found {}", kWords[static_cast<int>(wanted)], kWords[static_cast<int>(type)]));
}

bool Json::AsBool() const {
  Require(Kind::kBool);
  return integer != 0;
}

std::int64_t Json::AsInteger() const {
  constexpr double kLargestWhole = 9e18;
  // 3.0 is accepted as 3, but 3.5 falls through and throws. The bound lies below 2^63, about
  // 9.22e18, so the cast cannot overflow; it also keeps out infinity, and NaN fails the comparison
  // with itself.
  if (type == Kind::kReal && real == std::trunc(real) && std::abs(real) < kLargestWhole)
    return static_cast<std::int64_t>(real);
  Require(Kind::kInteger);
  return integer;
}

double Json::AsNumber() const {
  if (type != Kind::kInteger) Require(Kind::kReal);
  return real;
}

const std::string& Json::AsText() const {
  Require(Kind::kText);
  return text;
}

const std::vector<Json>& Json::items() const {
  Require(Kind::kArray);
  return elements;
}

std::vector<Json>& Json::items() {
  Require(Kind::kArray);
  return elements;
}

const std::vector<Json::Member>& Json::members() const {
  Require(Kind::kObject);
  return fields;
}

std::vector<Json::Member>& Json::members() {
  Require(Kind::kObject);
  return fields;
}

const Json* Json::Find(std::string_view key) const {
  // Other kinds hold no members, so the loop finds nothing and no kind check is needed.
  for (const Member& member : fields)
    if (member.key == key) return &member.value;
  return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(static_cast<const Json*>(this)->Find(key)); }

const Json& Json::operator[](std::string_view key) const {
  static const Json kNull;
  const Json* found = Find(key);
  return found ? *found : kNull;
}

Json& Json::Set(std::string_view key, Json value) {
  if (IsNull()) type = Kind::kObject;
  // A replaced member keeps its place in the order. Any kind but null or object finds nothing here
  // and throws in members() below.
  if (Json* existing = Find(key)) return *existing = std::move(value);
  members().push_back({std::string(key), std::move(value)});
  return fields.back().value;
}

void Json::Erase(std::string_view key) {
  std::erase_if(fields, [key](const Member& member) { return member.key == key; });
}

void Json::Append(Json value) {
  if (IsNull()) type = Kind::kArray;
  items().push_back(std::move(value));
}

void Json::Merge(const Json& patch) {
  // A null in the patch overwrites a member rather than removing it, and arrays are replaced
  // whole. Merging {"a": {"b": 1}} into {"a": {"c": 2}} gives {"a": {"c": 2, "b": 1}}.
  if (!IsObject() || !patch.IsObject()) {
    *this = patch;
    return;
  }
  for (const auto& [key, value] : patch.fields) {
    if (Json* existing = Find(key)) {
      existing->Merge(value);
    } else {
      fields.push_back({key, value});
    }
  }
}

bool Json::operator==(const Json& other) const {
  // Kinds may differ only between numbers: 1 equals 1.0. Below, members are compared in order, so
  // the same members in another order are unequal.
  if (type != other.type) return IsNumber() && other.IsNumber() && real == other.real;
  return integer == other.integer && real == other.real && text == other.text && elements == other.elements &&
         fields == other.fields;
}

}  // namespace engine
