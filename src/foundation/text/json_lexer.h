#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace MyJson {

/// Cuts a text into the tokens of JsonDecoder.
class Lexer {
 public:
  enum class Token {
    None,
    Null,
    True,
    False,
    Colon,
    Comma,
    String,
    Number,
    CurlyOpen,
    CurlyClose,
    SquaredOpen,
    SquaredClose,
  };

  explicit Lexer(std::string_view text);
  void Reset();

  bool hasError() const { return !success; }
  int lineNumber() const { return line; }

  Token LookAhead();
  Token NextToken();

  /// Takes the next character for the opening quote, whatever it is. None after a lexical error.
  std::optional<std::string> ParseString();
  /// A run of number characters that does not parse gives 0.
  float ParseFloatNumber();
  double ParseDoubleNumber();

 private:
  std::u32string_view Rest() const { return std::u32string_view(json).substr(index); }
  void SkipWhiteSpaces();
  bool ReadEscape(std::u32string& text);
  std::string TakeNumber();

  std::u32string json;
  std::size_t index = 0;
  int line = 1;
  bool success = true;
};

}  // namespace MyJson
