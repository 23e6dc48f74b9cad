#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Text that is no JSON, or a value of another kind than the one asked for.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their members in order. It keeps the JSON library out of every other file.
class Json {
 public:
  enum class Kind : std::uint8_t { kNull, kBool, kInteger, kReal, kText, kArray, kObject };
  struct Member;

  Json();
  Json(bool value);
  Json(std::int64_t value);
  template <std::integral T>
  Json(T value) : Json(static_cast<std::int64_t>(value)) {}
  Json(double value);
  /// Keeps the float's shortest text, so 0.1f is written as 0.1.
  Json(float value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Array(std::vector<Json> items = {});
  static Json Object();
  /// `Json::Object({{"id", 7}, {"name", "Ada"}})`
  static Json Object(std::vector<Member> members);
  /// Throws JsonError naming the line and column. Comments are allowed; the nesting depth is limited.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  /// One line without spaces, or indented by that many.
  std::string Dump(int indent = -1) const;

  Kind kind() const { return type; }
  bool IsNull() const { return type == Kind::kNull; }
  bool IsBool() const { return type == Kind::kBool; }
  bool IsNumber() const { return type == Kind::kInteger || type == Kind::kReal; }
  bool IsText() const { return type == Kind::kText; }
  bool IsArray() const { return type == Kind::kArray; }
  bool IsObject() const { return type == Kind::kObject; }

  // These throw JsonError when the value is of another kind.
  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsNumber() const;
  float AsFloat() const { return static_cast<float>(AsNumber()); }
  const std::string& AsText() const;
  const std::vector<Json>& items() const;
  std::vector<Json>& items();
  const std::vector<Member>& members() const;
  std::vector<Member>& members();

  /// None when this is no object or has no such member.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  /// Null when this is no object or has no such member.
  const Json& operator[](std::string_view key) const;
  /// Replaces or appends a member, and returns it. A null value becomes an object first.
  Json& Set(std::string_view key, Json value);
  void Erase(std::string_view key);
  /// A null value becomes an array first.
  void Append(Json value);
  /// Objects merge member by member, at every depth; anything else is replaced.
  void Merge(const Json& patch);

  bool operator==(const Json& other) const;

 private:
  void Require(Kind wanted) const;

  Kind type = Kind::kNull;
  std::int64_t integer = 0;
  double real = 0;
  std::string text;
  std::vector<Json> elements;
  std::vector<Member> fields;
};

struct Json::Member {
  std::string key;
  Json value;

  bool operator==(const Member&) const = default;
};

}  // namespace engine
