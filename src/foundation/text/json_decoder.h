#pragma once

#include <string>
#include <string_view>

#include "foundation/text/json_lexer.h"
#include "platform/core/json.h"

namespace MyJson {

/// The SDK's forgiving reader of loosely structured text: commas are optional, a malformed number is 0, and whatever
/// follows the first value is ignored. It never throws; a text it cannot read gives null. Every number is a real.
class JsonDecoder {
 public:
  static constexpr int kMaxDepth = 128;

  static engine::Json DecodeText(std::string_view text) { return JsonDecoder().Decode(text); }
  engine::Json Decode(std::string_view text);

  /// Empty when the last decode succeeded.
  const std::string& errorMessage() const { return error; }

  bool parseNumbersAsFloat = false;

 private:
  engine::Json ParseValue(int depth);
  engine::Json ParseObject(int depth);
  engine::Json ParseArray(int depth);
  std::string ParseString();
  /// Skips commas; true when another entry follows, false at the closing token or after an error.
  bool NextEntry(Lexer::Token closing);
  void Fail(std::string_view message);

  Lexer lexer{""};
  std::string error;
};

}  // namespace MyJson
