/*
 * Reads a text by recursive descent over one Lexer: Decode starts it afresh, ParseValue chooses a
 * branch by looking ahead, and objects and arrays call back into ParseValue for their contents.
 * The first failure is kept in the error text, which makes NextEntry end the loops still open. The
 * recursion then unwinds and Decode gives null in place of the partial value.
 */
#include "foundation/text/json_decoder.h"

#include <fmt/core.h>

namespace MyJson {

using engine::Json;
using Token = Lexer::Token;

Json JsonDecoder::Decode(std::string_view text) {
  error.clear();
  lexer = Lexer(text);
  Json value = ParseValue(0);
  return error.empty() ? value : Json();
}

Json JsonDecoder::ParseValue(int depth) {
  switch (lexer.LookAhead()) {
    case Token::Null:
      lexer.NextToken();
      return {};
    case Token::True:
    case Token::False:
      return lexer.NextToken() == Token::True;
    case Token::String:
      return ParseString();
    case Token::Number:
      // LookAhead has left the number's first character in place, so the lexer can still read the
      // number whole.
      return parseNumbersAsFloat ? Json(lexer.ParseFloatNumber()) : Json(lexer.ParseDoubleNumber());
    case Token::CurlyOpen:
      // The outermost value has depth 0, so 128 nested containers are read and the 129th fails.
      if (depth < kMaxDepth) return ParseObject(depth + 1);
      break;
    case Token::SquaredOpen:
      if (depth < kMaxDepth) return ParseArray(depth + 1);
      break;
    default:
      break;
  }
  Fail("Unable to parse value");
  return {};
}

Json JsonDecoder::ParseObject(int depth) {
  lexer.NextToken();
  Json object = Json::Object();
  while (NextEntry(Token::CurlyClose)) {
    const std::string key = ParseString();
    if (lexer.NextToken() != Token::Colon) Fail("Invalid token; expected ':'");
    if (error.empty()) object.Set(key, ParseValue(depth));
  }
  return object;
}

Json JsonDecoder::ParseArray(int depth) {
  lexer.NextToken();
  Json array = Json::Array();
  while (NextEntry(Token::SquaredClose)) array.Append(ParseValue(depth));
  return array;
}

std::string JsonDecoder::ParseString() {
  std::optional<std::string> text = lexer.ParseString();
  if (!text) Fail("Lexical error ocurred");
  return std::move(text).value_or("");
}

// Leading, repeated and trailing commas count for nothing: "[,1,,2,]" has two entries.
bool JsonDecoder::NextEntry(Token closing) {
  while (lexer.LookAhead() == Token::Comma) lexer.NextToken();
  const Token next = lexer.LookAhead();
  if (next == closing) lexer.NextToken();
  if (next == Token::None) Fail("Invalid token");
  return next != closing && error.empty();
}

void JsonDecoder::Fail(std::string_view message) {
  if (error.empty()) error = fmt::format("Error: '{}' at line {}", message, lexer.lineNumber());
}

}  // namespace MyJson
