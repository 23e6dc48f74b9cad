// Json to and from text: the only file that reads the JSON library.
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/json.h"

namespace engine {
namespace {

using Library = nlohmann::ordered_json;

/// Builds the value from the parser's events, so that hostile text is refused before it is held in memory.
class Builder : public Library::json_sax_t {
 public:
  // The outermost value, set by Add once no container is open; Parse takes it from here.
  Json result;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    // An integer above 2^63 - 1 does not fit the signed slot and becomes a real, which may round
    // its last digits.
    const bool fits = value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return Add(fits ? Json(value) : Json(static_cast<double>(value)));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(Library::binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Json::Object()); }
  bool start_array(std::size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    // The null is a placeholder: the value's event comes next, and Add overwrites the last member
    // with it.
    open.back().members().push_back({std::move(name), {}});
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const Library::exception& error) override {
    const std::string_view message = error.what();  // starts with the library's own error code in brackets
    // Cuts the bracketed code and keeps the rest. Throwing, rather than returning false, carries
    // the message out through the parser to the caller of Parse.
    throw JsonError(std::string(message.substr(message.find("] ") + 2)));
  }

 private:
  static constexpr std::size_t kMaxDepth = 128;
  static constexpr std::size_t kMaxValues = 500'000;

  bool Add(Json value) {
    // A container is counted when it closes, since Close also ends here; keys are not counted.
    if (++count > kMaxValues) throw JsonError("too many values");
    if (open.empty()) {
      result = std::move(value);
    } else if (open.back().IsArray()) {
      open.back().Append(std::move(value));
    } else {
      open.back().members().back().value = std::move(value);
    }
    return true;
  }
  bool Open(Json container) {
    // 128 containers may be open at once; the next one throws. This also bounds the recursion of
    // ToLibrary for parsed values.
    if (open.size() == kMaxDepth) throw JsonError("nested too deeply");
    open.push_back(std::move(container));
    return true;
  }
  bool Close() {
    // The container must leave the stack before Add runs, so that Add sees its parent at the back,
    // or an empty stack for the outermost one.
    Json closed = std::move(open.back());
    open.pop_back();
    return Add(std::move(closed));
  }

  // Containers begun but not ended, outermost first. Each one joins its parent only when it
  // closes.
  std::vector<Json> open;
  std::size_t count = 0;
};

Library ToLibrary(const Json& json) {
  switch (json.kind()) {
    case Json::Kind::kNull:
      return nullptr;
    case Json::Kind::kBool:
      return json.AsBool();
    case Json::Kind::kInteger:
      // Kept apart from reals so that large integers are written digit for digit.
      return json.AsInteger();
    case Json::Kind::kReal:
      return json.AsNumber();
    case Json::Kind::kText:
      return json.AsText();
    case Json::Kind::kArray: {
      Library array = Library::array();
      for (const Json& item : json.items()) array.push_back(ToLibrary(item));
      return array;
    }
    case Json::Kind::kObject:
      break;
  }
  Library object = Library::object();
  for (const auto& [key, value] : json.members()) object[key] = ToLibrary(value);
  return object;
}

}  // namespace

Json Json::Parse(std::string_view text) {
  Builder builder;
  // Strict parsing refuses text left over after the value. The returned flag can be ignored
  // because malformed text throws from parse_error.
  Library::sax_parse(text, &builder, Library::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
  return std::move(builder.result);
}

std::string Json::Dump(int indent) const {
  // Text that is not valid UTF-8 gets replacement characters instead of making the dump throw.
  return ToLibrary(*this).dump(indent, ' ', /*ensure_ascii=*/false, Library::error_handler_t::replace);
}

}  // namespace engine
